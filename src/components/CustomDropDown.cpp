/*
 * Shows the choice on a checkable button and builds a new list popup at each opening from the rows
 * of that moment. Clicks, row taps, presses outside and layer resizes go through setOpen, whose
 * flag pairs openList with closeList. A tap on another row stores the choice, closes the list and
 * then emits, so a handler sees the final state. The selected item is looked up when the index is
 * set, so the rows must be there first.
 */
#include "components/CustomDropDown.h"

#include "base/GUID.h"
#include "base/XmlNode.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinList.h"
#include "components/ListPopupFrame.h"
#include "components/OverlayLayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringListModel>

#include <cmath>

namespace {

constexpr qreal kRowUnits = 40;
/// Room around the list for its shadow.
constexpr int kShadowMargin = 3;

int rowHeight()
{
    return int(std::lround(AppSkin::units(kRowUnits)));
}

} // namespace

CustomDropDown::CustomDropDown(QWidget* parent)
    : QWidget(parent)
{
    btn = new AppSkinButton(QStringLiteral("DropDownToggleButton"), QString(), this);
    btn->setObjectName(GUID::create());
    btn->setCheckable(true);
    btn->setFocusPolicy(Qt::NoFocus);
    // The choice reads at the size of the rows below it.
    btn->setStyles({.fontSize = AppSkin::listFont(strButtonStyleName).pixelSize()});
    // Qt toggles a checkable button before it emits clicked, so `checked` is already the state the
    // user asks for.
    connect(btn, &AppSkinButton::clicked, this, [this](bool checked) { setOpen(checked); });
    resize(btn->sizeHint().width(), rowHeight());
    refreshButton();
}

CustomDropDown::~CustomDropDown()
{
    // The popup belongs to the overlay layer, so it does not go away with this widget by itself.
    closeList();
}

QSize CustomDropDown::sizeHint() const
{
    return {std::max(btn->sizeHint().width(), int(std::lround(AppSkin::units(112)))), rowHeight()};
}

void CustomDropDown::setPrompt(const QString& prompt)
{
    strPrompt = prompt;
    // An empty prompt leaves the button's text alone until the next refreshButton.
    if (!prompt.isEmpty())
        btn->setText(prompt);
}

void CustomDropDown::setDataProvider(const QVariantList& list)
{
    rows = list;
}

void CustomDropDown::setSelectedIndex(int index)
{
    intSelectedIndex = index;
    // An index outside the rows is kept but leaves the item invalid: with three rows, index 3
    // makes the button fall back to the prompt.
    item = (index >= 0 && index < rows.size()) ? rows.at(index) : QVariant();
    refreshButton();
}

void CustomDropDown::setSelectedItem(const QVariant& row)
{
    item = row;
    refreshButton();
}

QString CustomDropDown::labelOf(const QVariant& row) const
{
    // The label function goes before all other rules. For XML, "@name" reads the attribute "name",
    // and an element without it gives its own text. A record without the field, like a plain
    // value, falls through to toString.
    if (labelFunc)
        return labelFunc(row);
    if (row.metaType() == QMetaType::fromType<XmlNode>()) {
        const XmlNode node = row.value<XmlNode>();
        QString field = strLabelField;
        if (field.startsWith(u'@'))
            field.remove(0, 1);
        return node.hasAttribute(field) ? node.attribute(field) : node.text();
    }
    if (row.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap record = row.toMap();
        if (record.contains(strLabelField))
            return record.value(strLabelField).toString();
    }
    return row.toString();
}

void CustomDropDown::refreshButton()
{
    QString text;
    // Both tests are needed: the index starts at 0 while no item is set yet, and setSelectedItem
    // can store an item while the index is -1.
    if (intSelectedIndex != -1 && item.isValid())
        text = labelOf(item);
    else if (!strPrompt.isEmpty())
        text = strPrompt;
    btn->setText(text);
}

void CustomDropDown::setOpen(bool open)
{
    if (open == boolOpen)
        return;
    // The flag changes before the list does, so a handler of listClosed already finds isOpen
    // false.
    boolOpen = open;
    if (open)
        openList();
    else
        closeList();
}

void CustomDropDown::openList()
{
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!layer) {
        // A click has already checked the button, so without a layer both the flag and the button
        // are put back to closed.
        boolOpen = false;
        btn->setChecked(false);
        return;
    }
    // This matters when the list is opened from code. setChecked does not emit clicked, so setOpen
    // is not entered again.
    btn->setChecked(true);
    // The list hangs from the button, so its shadow falls to the sides and below it.
    auto* popup = new ListPopupFrame(
        QMargins(kShadowMargin, 0, kShadowMargin, kShadowMargin), {QPointF(0, 2), QColor(0, 0, 0, 50), 2}, layer);
    popup->setObjectName(objectName().isEmpty() ? QStringLiteral("dropDownList") : objectName() + u"List");
    uiPopup = popup;
    uiList = new AppSkinList(popup);
    popup->setList(uiList);
    uiList->setListStyleName(strButtonStyleName);
    QStringList labels;
    labels.reserve(rows.size());
    // The labels are a snapshot: rows set while the list is open do not reach it until it is
    // opened again.
    for (const QVariant& row : std::as_const(rows))
        labels.append(labelOf(row));
    uiList->setModel(new QStringListModel(labels, uiList));
    if (intSelectedIndex >= 0 && intSelectedIndex < rows.size()) {
        const QModelIndex current = uiList->model()->index(intSelectedIndex, 0);
        uiList->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    }
    connect(uiList, &AppSkinList::clicked, this, [this](const QModelIndex& index) { rowTapped(index.row()); });
    placeList();
    layer->addPopup(popup, OverlayLayer::Modality::NonModal);
    // Centring depends on the height of the list, so it comes after placeList.
    if (uiList->currentIndex().isValid())
        uiList->scrollTo(uiList->currentIndex(), QAbstractItemView::PositionAtCenter);
    // The predicate tells a press on the button itself. If the list closed on that press, the
    // button would be unchecked and the click on release would open the list again.
    layerConnections[0] = layer->closeOnPressOutside(
        popup, this, [this] { return btn->isDown(); }, [this] { setOpen(false); });
    layerConnections[1] = connect(layer, &OverlayLayer::layerResized, this, [this] { setOpen(false); });
}

void CustomDropDown::placeList()
{
    if (!uiPopup)
        return;
    QWidget* layer = uiPopup->parentWidget();
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const int below = origin.y() + height();
    const int n = int(rows.size());
    // At a row height of 40 and five visible rows, 3 rows give 120 and 8 rows give 200; an empty
    // list still gets one row, 40.
    const int rowsHeight = std::max(rowHeight(), rowHeight() * std::min(intRowCount, n));
    // Room for the rows inside the list's border, so that a list that shows all its rows has nothing to
    // scroll; opened upwards it overlaps the button by one pixel.
    const int h = rowsHeight + std::max(1, int(std::ceil(2 * AppSkin::listInset(strButtonStyleName))));
    // With a button 40 high at y = 300 in a window 400 high, a list of 122 would end at 462, so it
    // opens upwards from 300 + 1 - 122 = 179.
    const int top = below + h <= window()->height() ? below : origin.y() + 1 - h;
    // A list is never narrower than its look allows; a drop-down at the window's right edge opens its list
    // leftwards so that no row runs out of the window.
    const int w = std::max(width(), uiList ? uiList->minimumWidth() : 0);
    const int left = std::max(0, std::min(origin.x(), window()->width() - kShadowMargin - w));
    const QRect listRect(left, top, w, h);
    // The popup is larger than the list by the shadow margin at the sides and below, which matches
    // the margins given to ListPopupFrame.
    const QRect inWindow = listRect.adjusted(-kShadowMargin, 0, kShadowMargin, kShadowMargin);
    uiPopup->setGeometry(QRect(layer->mapFrom(window(), inWindow.topLeft()), inWindow.size()));
}

void CustomDropDown::moveEvent(QMoveEvent*)
{
    placeList();
}

void CustomDropDown::resizeEvent(QResizeEvent*)
{
    btn->setGeometry(rect());
    placeList();
}

void CustomDropDown::rowTapped(int index)
{
    if (index == intSelectedIndex) {
        setOpen(false);
        return;
    }
    setSelectedIndex(index);
    setOpen(false);
    if (intSelectedIndex != -1)
        Q_EMIT customDropDownSelected(item);
}

void CustomDropDown::closeList()
{
    for (QMetaObject::Connection& connection : layerConnections)
        disconnect(connection);
    btn->setChecked(false);
    QWidget* popup = uiPopup;
    uiPopup = nullptr;
    // The list dies with its popup and this is a plain pointer, so it has to be cleared here.
    uiList = nullptr;
    if (!popup)
        return;
    if (auto* layer = qobject_cast<OverlayLayer*>(popup->parentWidget()))
        layer->removePopup(popup);
    popup->hide();
    // A row tap arrives here from within the list's own clicked signal, so the popup may not be
    // deleted at once.
    popup->deleteLater();
    Q_EMIT listClosed();
}

void CustomDropDown::paintEvent(QPaintEvent*)
{
    // Behind the button: white, half a pixel in, with rounded top corners.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = 2;
    QPainterPath path;
    // The outline runs clockwise from the bottom left; each top corner is a curve with the corner
    // point as its control point, and the bottom corners stay square.
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    painter.fillPath(path, Qt::white);
}
