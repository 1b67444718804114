/*
 * Lays out thumbnail cells in a scrolling grid and keeps at most one of them chosen. Cells turn
 * mouse events into tapped and doubleTapped; the holder connects both to cellTapped(), which moves
 * the choice and passes a signal on. Each change of cells or size runs layoutCells(), which
 * computes all positions anew. A flag set for choices made by key makes the layout scroll to the
 * chosen cell until a tap by the user clears it.
 */
#include "ui/dialogs/ImageAssetThumbnailHolder.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

WFPropertyIcon::WFPropertyIcon(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void WFPropertyIcon::setBmpd(const QImage& pixels)
{
    bitmap = pixels;
    update();
}

void WFPropertyIcon::setSource(EmbeddedPictureRef icon)
{
    picture = std::move(icon);
    stretched = false;
    update();
}

QRectF WFPropertyIcon::sourceRect() const
{
    if (!picture)
        return {};
    if (stretched)
        return QRectF(rect());
    const QSizeF own = picture->naturalSize;
    // Adding a half and rounding down puts the centred icon on whole pixels: 25 wide in a cell of
    // 40 gives 7.5, so x is 8. An icon larger than the cell gets a negative offset.
    return QRectF(std::floor((width() - own.width()) / 2 + 0.5), std::floor((height() - own.height()) / 2 + 0.5),
        own.width(), own.height());
}

QRectF WFPropertyIcon::bitmapRect() const
{
    if (bitmap.isNull())
        return {};
    const double ownWidth = bitmap.width();
    const double ownHeight = bitmap.height();
    double w = ownWidth;
    double h = ownHeight;
    // Bitmaps are only shrunk, never enlarged, and keep their proportions. The height test uses
    // the already reduced height: 200 x 300 in a cell of 100 x 100 first becomes 100 x 150, then
    // about 66.7 x 100.
    if (w > width()) {
        w = width();
        h = w * ownHeight / ownWidth;
    }
    if (h > height()) {
        h = height();
        w = h * ownWidth / ownHeight;
    }
    return QRectF(width() / 2.0 - w / 2, height() / 2.0 - h / 2, w, h);
}

void WFPropertyIcon::stretchSource()
{
    stretched = true;
    update();
}

void WFPropertyIcon::setSelected(bool selected)
{
    if (selected == boolSelected)
        return;
    boolSelected = selected;
    update();
}

void WFPropertyIcon::setHasBorder(bool border)
{
    boolBorder = border;
    update();
}

void WFPropertyIcon::release()
{
    // The cell itself is deleted later; its picture data is let go at once.
    bitmap = QImage();
    picture.reset();
}

void WFPropertyIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(boolSelected ? kRollOverColor : kNormalColor));
    if (boolBorder) {
        painter.setPen(QPen(QColor::fromRgb(kBorderColor), 1));
        // The half-pixel inset centres the one-pixel pen on the outermost pixels, so the border is
        // not cut at the cell's edge.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (!bitmap.isNull()) {
        painter.drawImage(bitmapRect(), bitmap);
    } else if (picture && picture->paint) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The icon glyphs fill their whole square: a stretched one keeps a margin inside the cell's border, so
        // that neighbouring icons never seem to touch.
        QRectF target = sourceRect();
        // An eighth is taken off each side: a cell 80 wide leaves 60 for the icon.
        if (stretched)
            target.adjust(width() / 8.0, height() / 8.0, -width() / 8.0, -height() / 8.0);
        painter.setClipRect(rect());
        picture->paint(painter, target);
    }
}

void WFPropertyIcon::mousePressEvent(QMouseEvent* event)
{
    pressed = event->button() == Qt::LeftButton;
}

void WFPropertyIcon::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the cell before release is no tap.
    const bool tap = pressed && rect().contains(event->position().toPoint());
    pressed = false;
    if (tap)
        Q_EMIT tapped();
}

void WFPropertyIcon::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A second release follows the double click; with the flag cleared it does not send another
    // tap.
    pressed = false;
    Q_EMIT doubleTapped();
}

ImageAssetThumbnailHolder::ImageAssetThumbnailHolder(QWidget* parent)
    : AppSkinContainer(QString(), parent)
{
    setContainerStyles({.backgroundColor = QColor(Qt::white),
        .backgroundAlpha = 0,
        .horizontalScrollPolicy = Qt::ScrollBarAlwaysOff,
        .verticalScrollPolicy = Qt::ScrollBarAlwaysOff});
}

void ImageAssetThumbnailHolder::setThumbSize(int width, int height)
{
    intThumbWidth = width;
    intThumbHeight = height;
}

WFPropertyIcon* ImageAssetThumbnailHolder::addThumbnail(
    const QImage& pixels, const QString& key, const QString& preselected)
{
    auto* cell = new WFPropertyIcon(content());
    cell->setBmpd(pixels);
    return append(cell, key, preselected);
}

WFPropertyIcon* ImageAssetThumbnailHolder::addThumbnail(
    EmbeddedPictureRef icon, const QString& key, const QString& preselected)
{
    auto* cell = new WFPropertyIcon(content());
    cell->resize(intThumbWidth, intThumbHeight);
    cell->setSource(std::move(icon));
    return append(cell, key, preselected);
}

WFPropertyIcon* ImageAssetThumbnailHolder::append(WFPropertyIcon* cell, const QString& key, const QString& preselected)
{
    cell->setData(key);
    cell->resize(intThumbWidth, intThumbHeight);
    cell->setObjectName(key);
    cell->setAccessibleName(key);
    connect(cell, &WFPropertyIcon::tapped, this, [this, cell] { cellTapped(cell, false); });
    connect(cell, &WFPropertyIcon::doubleTapped, this, [this, cell] { cellTapped(cell, true); });
    items.append(cell);
    // A preselected cell is chosen without a signal. The flag outlasts this call, so the cell is
    // scrolled to again as further cells are appended.
    if (!preselected.isEmpty() && preselected == key) {
        choose(cell);
        revealChosen = true;
    }
    cell->show();
    layoutCells();
    return cell;
}

void ImageAssetThumbnailHolder::choose(WFPropertyIcon* cell)
{
    // The old cell is deselected through its pointer, so a chosen cell must still exist when the
    // choice moves.
    if (chosen && chosen != cell)
        chosen->setSelected(false);
    chosen = cell;
    if (cell)
        cell->setSelected(true);
}

void ImageAssetThumbnailHolder::toggleThumbnail(const QString& key)
{
    if (key.isEmpty()) {
        choose(nullptr);
        Q_EMIT listItemToggled();
        return;
    }
    // The first cell with the key is taken; an unknown key changes nothing and sends no signal.
    for (WFPropertyIcon* cell : std::as_const(items)) {
        if (cell->data() == key) {
            choose(cell);
            revealChosen = true;
            layoutCells();
            Q_EMIT listItemToggled();
            return;
        }
    }
}

void ImageAssetThumbnailHolder::cellTapped(WFPropertyIcon* cell, bool twice)
{
    if (!listening)
        return;
    // From here on a new layout no longer scrolls back to the chosen cell.
    revealChosen = false;
    choose(cell);
    if (twice) {
        Q_EMIT listItemClick();
        return;
    }
    Q_EMIT listItemToggled();
}

void ImageAssetThumbnailHolder::updateSize()
{
    // Brings existing cells to the size last given to setThumbSize(); icons fill their cells from
    // now on instead of keeping their natural size.
    for (WFPropertyIcon* cell : std::as_const(items)) {
        cell->resize(intThumbWidth, intThumbHeight);
        cell->stretchSource();
    }
    layoutCells();
}

void ImageAssetThumbnailHolder::removeAllItems()
{
    removeEvents();
    // Must come before the cells go, or the chosen pointer would outlive its cell.
    choose(nullptr);
    revealChosen = false;
    for (WFPropertyIcon* cell : std::as_const(items)) {
        cell->release();
        cell->disconnect(this);
        cell->hide();
        // Deletion waits for the event loop, since the cell may be the sender of the signal now
        // being handled.
        cell->deleteLater();
    }
    items.clear();
    layoutCells();
}

std::pair<double, int> ImageAssetThumbnailHolder::columns(int gridWidth, int thumbWidth)
{
    // At least one column is kept even in a grid narrower than a thumbnail, so callers can divide
    // by the count. The leftover width is shared among the gaps: if kMargin were 5, a grid of 330
    // with thumbnails of 100 would give floor(325 / 105) = 3 columns and a spacing of 25 / 4 =
    // 6.25.
    const int count = std::max(1, static_cast<int>(std::floor(double(gridWidth - kMargin) / (thumbWidth + kMargin))));
    const double spacing = std::max(0.0, double(gridWidth - kMargin - count * thumbWidth) / (count + 1));
    return {spacing, count};
}

QPoint ImageAssetThumbnailHolder::cellPosition(int index, int gridWidth, int thumbWidth, int thumbHeight)
{
    const auto [spacing, count] = columns(gridWidth, thumbWidth);
    const int column = index % count;
    const int row = index / count;
    // Only the horizontal gap stretches; rows stay kMargin apart. Truncation comes after the sum,
    // so with a spacing of 6.25 and a width of 100 the columns start at 6, 112 and 218.
    return QPoint(static_cast<int>(spacing + column * (thumbWidth + spacing)), kMargin + row * (thumbHeight + kMargin));
}

void ImageAssetThumbnailHolder::layoutCells()
{
    const int gridWidth = viewport()->width();
    const int count = columns(gridWidth, intThumbWidth).second;
    // Rounds up, so a part-filled row counts: 7 cells in 3 columns need 3 rows.
    const int rows = (static_cast<int>(items.size()) + count - 1) / count;
    content()->setMinimumHeight(items.isEmpty() ? 0 : kMargin + rows * (intThumbHeight + kMargin));
    for (int i = 0; i < items.size(); ++i)
        items[i]->move(cellPosition(i, gridWidth, intThumbWidth, intThumbHeight));
    if (revealChosen && chosen) {
        // The scroll range follows the content only once it has its new height.
        content()->resize(content()->width(), std::max(content()->minimumHeight(), viewport()->height()));
        ensureWidgetVisible(chosen, 0, kMargin);
    }
}

void ImageAssetThumbnailHolder::resizeEvent(QResizeEvent* event)
{
    AppSkinContainer::resizeEvent(event);
    layoutCells();
}

bool ImageAssetThumbnailHolder::eventFilter(QObject* watched, QEvent* event)
{
    if (AppSkinContainer::eventFilter(watched, event))
        return true;
    // Cells accept their own mouse presses, so a press that arrives here fell beside them.
    if (watched != content() && watched != viewport())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressedBeside = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        event->accept();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const bool tap = pressedBeside;
        pressedBeside = false;
        // A left tap beside the cells clears the choice and announces it with the same signal as a
        // tap on a cell; listeners then find no chosen cell.
        if (tap && listening) {
            revealChosen = false;
            choose(nullptr);
            Q_EMIT listItemToggled();
        }
        event->accept();
        return true;
    }
    return false;
}
