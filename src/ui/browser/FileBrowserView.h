#pragma once

#include "ui/FullScreenView.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class AppSkinButton;
class AppSkinContainer;
class QLabel;

/// One entry of the folder browser.
struct FileBrowserRow {
    QString name;
    QString path;
    bool folder = false;
};

/// The folder browser of the import: it walks down the folders of the device from a start folder and offers
/// the files of the given extensions. Back goes up again and, at the start folder, leaves the screen; it
/// never goes above the start folder.
class FileBrowserView final : public QWidget, public FullScreenView {
    Q_OBJECT

public:
    explicit FileBrowserView(QWidget* parent = nullptr);

    /// The start folder, as a path or a file address; setting it lists that folder.
    void setBrowsePath(const QString& path);
    QString browsePath() const { return strBrowsePath; }
    /// The extensions offered, without dot, compared exactly; setting them lists the start folder again.
    void setFileTypes(const QStringList& types);

    /// The folder listed now.
    QString currentFolder() const { return strCurrentFolder; }
    QString title() const;
    const QList<FileBrowserRow>& rows() const { return arrRows; }

    /// Picks the row of that index: a folder is listed, a matching file is announced.
    void pick(int index);
    /// Goes up one folder, or leaves at the start folder.
    void back();

    void removeAllItems() override;

Q_SIGNALS:
    /// The user picked this file; the screen stays open.
    void selectedFileLoadComplete(const QString& path);
    /// Back at the start folder: the screen controller should close the screen.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void listFolder(const QString& folder);
    void showRows();
    bool offered(const QFileInfo& file) const;
    QRect listFrame() const;

    QLabel* titleLabel = nullptr;
    AppSkinButton* btnBack = nullptr;
    AppSkinContainer* list = nullptr;
    QString strBrowsePath;
    QStringList arrFileTypes;
    QString strCurrentFolder;
    QList<FileBrowserRow> arrRows;
    int intSelected = -1;
};
