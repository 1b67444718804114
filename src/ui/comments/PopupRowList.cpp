/*
 * Shows a toggle's rows in a frame on the overlay layer of its window. open builds frame, list and
 * model, and close drops the pointers to them and discards the frame, so the same object can open
 * again with new rows. The toggle is checked and unchecked along with this, with its signals
 * blocked.
 */
#include "ui/comments/PopupRowList.h"

#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinList.h"
#include "components/ListPopupFrame.h"
#include "components/OverlayLayer.h"
#include "ui/comments/PressWatch.h"

#include <QStringListModel>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxRows = 6;
constexpr int kShadowMargin = 4;

int rowHeight()
{
    return int(std::lround(AppSkin::units(40)));
}

} // namespace

PopupRowList::PopupRowList(AppSkinButton* toggleButton, QObject* parent)
    : QObject(parent)
    , toggle(toggleButton)
    , togglePresses(new PressWatch(this))
{
    if (toggle)
        togglePresses->watch(toggle);
}

PopupRowList::~PopupRowList()
{
    close();
}

int PopupRowList::listHeight(int count)
{
    // No rows still take the height of one, and more than six that of six: with 40-pixel rows, 0
    // gives 42 and 9 gives 242.
    return rowHeight() * std::clamp(count, 1, kMaxRows) + 2;
}

void PopupRowList::open(const QStringList& rows, int selectedRow, const QRect& rect, bool upward)
{
    // A list already open keeps its rows; setRows replaces them.
    if (popup || !toggle)
        return;
    OverlayLayer* layer = OverlayLayer::of(toggle);
    if (!layer)
        return;
    auto* frame = new ListPopupFrame(QMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin),
        {QPointF(2, 2), QColor(0, 0, 0, 77), 4}, layer);
    frame->setObjectName(QStringLiteral("popupRowList"));
    popup = frame;
    list = new AppSkinList(frame);
    frame->setList(list);
    // The list owns the model, so both go together. setRows casts to this model type.
    list->setModel(new QStringListModel(rows, list));
    list->setUniformItemSizes(true);
    connect(list, &AppSkinList::clicked, this, [this](const QModelIndex& index) { Q_EMIT rowChosen(index.row()); });
    setSelected(selectedRow);
    // place measures the rows in the model, so the model has to be set before.
    place(QRect(rect.topLeft(), QSize(rect.width(), listHeight(int(rows.size())))), upward);
    layer->addPopup(frame, OverlayLayer::Modality::NonModal);
    outside = layer->closeOnPressOutside(
        frame, this, [this] { return togglePresses->take(); }, [this] { close(); });
    if (toggle) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(true);
    }
}

void PopupRowList::setRows(const QStringList& rows)
{
    if (!list)
        return;
    // New strings reset the model and lose the current row, so it is read first and marked again
    // after.
    const int keep = selected();
    static_cast<QStringListModel*>(list->model())->setStringList(rows);
    setSelected(keep);
}

void PopupRowList::setSelected(int index)
{
    if (!list)
        return;
    const QSignalBlocker blocker(list);
    if (index < 0 || index >= list->model()->rowCount()) {
        list->selectionModel()->clearSelection();
        // The current index is cleared too, since selected() reads it rather than the selection.
        list->selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
        return;
    }
    const QModelIndex row = list->model()->index(index, 0);
    list->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(row);
}

int PopupRowList::selected() const
{
    return list && list->currentIndex().isValid() ? list->currentIndex().row() : -1;
}

void PopupRowList::place(const QRect& rect, bool upward)
{
    if (!popup || !list)
        return;
    const int h = listHeight(list->model()->rowCount());
    const int top = upward ? rect.top() - h : rect.top();
    // The frame is larger than the rows by the shadow margin on each side: 200 by 82 becomes 208
    // by 90.
    const QRect inWindow = QRect(rect.left(), top, rect.width(), h)
                               .adjusted(-kShadowMargin, -kShadowMargin, kShadowMargin, kShadowMargin);
    QWidget* layer = popup->parentWidget();
    popup->setGeometry(QRect(layer->mapFrom(layer->window(), inWindow.topLeft()), inWindow.size()));
}

void PopupRowList::close()
{
    disconnect(outside);
    QWidget* frame = popup;
    // Cleared before the layer is called, so a nested close finds no frame to remove twice.
    popup = nullptr;
    list = nullptr;
    if (toggle) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(false);
    }
    if (!frame)
        return;
    if (auto* layer = qobject_cast<OverlayLayer*>(frame->parentWidget()))
        layer->removePopup(frame);
    frame->hide();
    // The list's own click can lead here through rowChosen, so the frame must outlive the running
    // signal.
    frame->deleteLater();
}
