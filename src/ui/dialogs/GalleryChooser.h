#pragma once

#include "components/BWDisplayUtils.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

class CustomPanelButton;
class ImageAssetThumbnailHolder;
class QLabel;

/// The device's photo gallery inside a dialog: thumbnails of the user's Pictures folder, newest first, of
/// which a tap picks one. Thumbnails load a few at a time, so the dialog answers at once.
class GalleryChooser final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    /// The side of a thumbnail in units: its pixels follow the scale factor, so thumbnails stay sharp.
    static constexpr int kThumbSize = 100;
    static constexpr int kBatch = 6;

    explicit GalleryChooser(QWidget* parent = nullptr);

    /// Lists the folder (the Pictures folder when empty) and starts loading its thumbnails.
    void open(const QString& folder = {});
    /// Stops loading and empties the grid.
    void close();
    bool isLoading() const { return loader.isActive(); }
    ImageAssetThumbnailHolder* grid() const { return uiGrid; }

    void removeAllItems() override;

Q_SIGNALS:
    /// The user tapped the picture of that file.
    void picked(const QString& path);
    /// The user went back without a picture.
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadBatch();

    QLabel* lblTitle = nullptr;
    QLabel* lblEmpty = nullptr;
    CustomPanelButton* btnBack = nullptr;
    ImageAssetThumbnailHolder* uiGrid = nullptr;
    QStringList pending;
    QTimer loader;
};
