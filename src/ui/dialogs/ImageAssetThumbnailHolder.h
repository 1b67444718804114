#pragma once

#include "components/AppSkinContainer.h"
#include "components/BWDisplayUtils.h"
#include "model/PictureSource.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

/// One cell of a thumbnail grid: a key and the picture it stands for, drawn as pixels fitted into the cell
/// and never enlarged, or as an icon painter at its own size (stretched to the cell by `stretchSource`).
///
/// The cell only refers to its picture: a `QImage` is shared, so the document's image store keeps its own.
class WFPropertyIcon final : public QWidget {
    Q_OBJECT

public:
    static constexpr QRgb kNormalColor = 0xE5E5E5;
    static constexpr QRgb kRollOverColor = 0xA9C6EE;
    static constexpr QRgb kBorderColor = 0x666666;

    explicit WFPropertyIcon(QWidget* parent = nullptr);

    const QImage& bmpd() const { return bitmap; }
    void setBmpd(const QImage& pixels);
    const EmbeddedPictureRef& source() const { return picture; }
    void setSource(EmbeddedPictureRef icon);
    /// The rectangle the icon is drawn in: its own size, centred, or the whole cell once stretched.
    QRectF sourceRect() const;
    /// The rectangle the pixels are drawn in: fitted into the cell and centred.
    QRectF bitmapRect() const;
    void stretchSource();

    QString data() const { return key; }
    void setData(const QString& value) { key = value; }
    bool isSelected() const { return boolSelected; }
    void setSelected(bool selected);
    bool hasBorder() const { return boolBorder; }
    void setHasBorder(bool border);

    /// Drops the picture.
    void release();

Q_SIGNALS:
    void tapped();
    void doubleTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage bitmap;
    EmbeddedPictureRef picture;
    QString key;
    bool boolSelected = false;
    bool boolBorder = true;
    bool stretched = false;
    bool pressed = false;
};

/// A grid of same-sized picture cells in rows that fill its width, scrolled kinetically when they need more
/// height. At most one cell is chosen (`uiPropertyIcon`), and only that one is drawn chosen.
///
/// A tap on a cell chooses it and sends `listItemToggled`; a double tap also sends `listItemClick`, asking the
/// host to apply it. A tap beside every cell leaves nothing chosen and sends `listItemToggled`. Cell sizes are
/// pixels, set by the host; the margin of 5 between rows and at the top is not scaled.
class ImageAssetThumbnailHolder final : public AppSkinContainer, public RemovableView {
    Q_OBJECT

public:
    static constexpr int kMargin = 5;

    explicit ImageAssetThumbnailHolder(QWidget* parent = nullptr);

    int thumbWidth() const { return intThumbWidth; }
    int thumbHeight() const { return intThumbHeight; }
    /// The size of cells added from now on; `updateSize` gives it to the cells already there.
    void setThumbSize(int width, int height);

    WFPropertyIcon* uiPropertyIcon() const { return chosen; }
    const QList<WFPropertyIcon*>& cells() const { return items; }

    /// Appends a cell showing pixels or an icon under `key`; when `preselected` is that key the new cell is
    /// the chosen one, kept in view.
    WFPropertyIcon* addThumbnail(const QImage& pixels, const QString& key = {}, const QString& preselected = {});
    WFPropertyIcon* addThumbnail(EmbeddedPictureRef icon, const QString& key = {}, const QString& preselected = {});
    /// Chooses the first cell of that key, scrolls it into view and sends `listItemToggled`; a key no cell
    /// holds does nothing. An empty key leaves nothing chosen and sends `listItemToggled`.
    void toggleThumbnail(const QString& key);
    /// Gives every cell the current size, its icon stretched to the whole cell.
    void updateSize();

    /// Starts answering taps; calling it twice is harmless.
    void addEvents() { listening = true; }
    void removeEvents() { listening = false; }
    bool isListening() const { return listening; }
    /// Stops answering taps and releases every cell; nothing is chosen afterwards.
    void removeAllItems() override;

    /// Where the cell at that position goes in a grid of that width.
    static QPoint cellPosition(int index, int gridWidth, int thumbWidth, int thumbHeight);
    /// Horizontal spacing and columns for that width: at least one column.
    static std::pair<double, int> columns(int gridWidth, int thumbWidth);

Q_SIGNALS:
    void listItemToggled();
    void listItemClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WFPropertyIcon* append(WFPropertyIcon* cell, const QString& key, const QString& preselected);
    void choose(WFPropertyIcon* cell);
    void cellTapped(WFPropertyIcon* cell, bool twice);
    void layoutCells();

    int intThumbWidth = 0;
    int intThumbHeight = 0;
    QPointer<WFPropertyIcon> chosen;
    QList<WFPropertyIcon*> items;
    bool listening = true;
    bool pressedBeside = false;
    /// A cell chosen for the user rather than by the user is scrolled into view until the user taps.
    bool revealChosen = false;
};
