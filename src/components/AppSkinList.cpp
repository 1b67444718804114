/*
 * A list view that takes over mouse handling from QListView, so that one finger can both scroll
 * and tap. A press goes to KineticScroll and remembers the row under it, a move that becomes a
 * drag forgets that row, and a release on the same row selects it and emits the signals. Painting
 * is handed to the AppSkin list functions with the list's style name and styles. The delegate asks
 * the list for the pressed row on every paint, so each change of that row must be followed by a
 * viewport update.
 */
#include "components/AppSkinList.h"

#include "components/KineticScroll.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <cmath>

namespace {

/// Paints each row with the list's look.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(AppSkinList* list)
        : QStyledItemDelegate(list)
        , list(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        AppSkin::Row row{.text = index.data(Qt::DisplayRole).toString(),
            .index = index.row(),
            .pressed = index == list->pressedIndex(),
            .selected = option.state.testFlag(QStyle::State_Selected),
            .caret = false};
        const QVariant decoration = index.data(Qt::DecorationRole);
        // A row without a decoration that converts to an image keeps its icon empty, and its text
        // then starts at the left margin.
        if (decoration.canConvert<QImage>())
            row.icon = AppSkin::Icon::fromImage(decoration.value<QImage>());
        AppSkin::paintListRow(*painter, option.rect, list->listStyleName(), row, list->listStyles());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), int(std::lround(AppSkin::listRowHeight(list->listStyleName())))};
    }

private:
    AppSkinList* list;
};

// How long the position bar of a list with more rows than it shows stays up after the list appears.
constexpr int kFlashMs = 1200;

} // namespace

AppSkinList::AppSkinList(QWidget* parent)
    : QListView(parent)
{
    setItemDelegate(new RowDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is hidden but still holds the scroll range and position, which paintEvent and
    // wheelEvent read.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Holds because RowDelegate::sizeHint derives the height from the list style alone and never
    // from the row's content.
    setUniformItemSizes(true);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
    // Neither widget fills itself, so the background painted in event() shows behind the rows.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    kinetic = new KineticScroll(this);
    connect(kinetic, &KineticScroll::changed, viewport(), qOverload<>(&QWidget::update));
    flash = new QTimer(this);
    flash->setSingleShot(true);
    flash->setInterval(kFlashMs);
    // The timer is no longer active when it fires, so this repaint is the one that takes the
    // position bar away.
    connect(flash, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
    applyStyles();
}

void AppSkinList::setListStyleName(const QString& name)
{
    strListStyle = name;
    applyStyles();
}

void AppSkinList::setListStyles(const AppSkin::ListStyles& listStyles)
{
    styles = listStyles;
    applyStyles();
}

void AppSkinList::applyStyles()
{
    const int inset = int(AppSkin::listInset(strListStyle, styles));
    // The margin keeps the rows off the border; listInset gives either 0 or 1.
    setViewportMargins(inset, inset, inset, inset);
    setMinimumWidth(int(std::ceil(AppSkin::listMinimumWidth(strListStyle))));
    scheduleDelayedItemsLayout();
    viewport()->update();
    update();
}

QSize AppSkinList::sizeHint() const
{
    // Asks for room for up to five rows, for five without a model and for one when the model is
    // empty. Three rows at scale 1 with a border give 3 * 40 + 2 = 122.
    const int rows = model() ? std::min(model()->rowCount(rootIndex()), 5) : 5;
    const qreal inset = AppSkin::listInset(strListStyle, styles);
    return {int(std::ceil(AppSkin::listMinimumWidth(strListStyle))),
        int(std::ceil(std::max(rows, 1) * AppSkin::listRowHeight(strListStyle) + 2 * inset))};
}

bool AppSkinList::event(QEvent* event)
{
    // The list's own background and border lie around the viewport, where the frame would be.
    if (event->type() == QEvent::Paint) {
        // This painter works on the list widget, not on the viewport. The viewport's paint events
        // reach paintEvent instead, which draws the rows.
        QPainter painter(this);
        AppSkin::paintList(painter, rect(), strListStyle, styles);
        return true;
    }
    return QListView::event(event);
}

void AppSkinList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    QScrollBar* bar = verticalScrollBar();
    // A showing indicator implies a maximum above 0, which the division for the bar's top relies
    // on.
    if (!isIndicatorShowing())
        return;
    // A thin bar shows where the rows stand while they move.
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal h = viewport()->height();
    // Scrolling is per pixel, so the maximum is the height that does not fit. A viewport of 200
    // with a maximum of 600 gives a total of 800 and a thumb of 50, unless units(16) is larger; at
    // value 300 its top is 150 * 300 / 600 = 75.
    const qreal total = h + bar->maximum();
    const qreal thumb = std::max(AppSkin::units(16), h * h / total);
    const qreal top = (h - thumb) * bar->value() / bar->maximum();
    const qreal w = AppSkin::units(3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(QRectF(viewport()->width() - w - AppSkin::units(2), top, w, thumb), w / 2, w / 2);
}

bool AppSkinList::isScrolling() const
{
    return kinetic->isDragging() || kinetic->isGliding();
}

bool AppSkinList::isIndicatorShowing() const
{
    return verticalScrollBar()->maximum() > 0 && (isScrolling() || flash->isActive());
}

void AppSkinList::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    // Starting a running timer restarts it, so each appearance gets the full time.
    flash->start();
    viewport()->update();
}

void AppSkinList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A touch that stops a gliding list only stops it.
    const bool tap = kinetic->press(event->globalPosition());
    // With an invalid index no row is highlighted and the coming release cannot count as a tap.
    pressed = tap ? indexAt(event->position().toPoint()) : QModelIndex();
    viewport()->update();
}

void AppSkinList::mouseMoveEvent(QMouseEvent* event)
{
    // Once forgotten, the row is not picked up again, even if the finger returns to it before
    // lifting.
    if (kinetic->move(event->globalPosition()) && pressed.isValid()) {
        pressed = QModelIndex();
        viewport()->update();
    }
}

void AppSkinList::mouseReleaseEvent(QMouseEvent* event)
{
    // Copied before it is cleared: the highlight goes in every case, while the checks below still
    // need the row.
    const QModelIndex tapped = pressed;
    pressed = QModelIndex();
    viewport()->update();
    // release() stands first so that it runs on every release; behind the other tests,
    // short-circuiting could skip it and leave the scroller without the end of the touch.
    if (kinetic->release() || !tapped.isValid() || indexAt(event->position().toPoint()) != tapped)
        return;
    // The selection changes before the signals go out, so their receivers already see the tapped
    // row as current. A valid index implies a model, and with it a selection model.
    selectionModel()->setCurrentIndex(tapped, QItemSelectionModel::ClearAndSelect);
    Q_EMIT clicked(tapped);
    Q_EMIT activated(tapped);
}

void AppSkinList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second tap of a double tap is a tap like the first.
    mousePressEvent(event);
}

void AppSkinList::wheelEvent(QWheelEvent* event)
{
    // Ends a glide first, so that it does not go on moving the rows against the wheel.
    kinetic->stop();
    QScrollBar* bar = verticalScrollBar();
    // One wheel notch is 120 and moves the list by one row: 40 pixels at scale 1. The scroll bar
    // limits the value to its range.
    bar->setValue(
        bar->value() - int(std::lround(event->angleDelta().y() / 120.0 * AppSkin::listRowHeight(strListStyle))));
    // Accepted even at either end of the list, so a surrounding scroll area does not start moving
    // there.
    event->accept();
}
