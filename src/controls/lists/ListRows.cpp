/*
 * Supplies the rows that list skins create: toggle rows, menu and tree rows, link rows and tabs,
 * plus helpers that treat them alike. Item data arrives through setData(), which takes the label
 * from the first element; menu rows also hand that element to their skin. Data and skin may come
 * in either order, so menu rows pass the item on at both moments. Selection reaches the skin of a
 * link row through its state name.
 */
#include "controls/lists/ListRows.h"

#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/CustomLabel.h"
#include "toolkit/UISkin.h"

#include <algorithm>
#include <cmath>

void WFListRow::measure()
{
    WFToggleButton::measure();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With a minimum of 30, a measured 22 becomes 30; a maximum set to 20 would count as
    // 30.
    setMeasuredSize(
        measuredWidth(), std::clamp(measuredHeight(), minimumHeight, std::max(minimumHeight, maximumHeight)));
}

void WFListRow::partAdded(const QString& name, QGraphicsItem* part)
{
    // Copied before the base call, which can overwrite the label while it adopts the new part.
    const QString kept = label();
    WFToggleButton::partAdded(name, part);
    if (name == u"labelDisplay" && label() != kept)
        setLabel(kept);
}

WFMenuButton::WFMenuButton(QGraphicsItem* parent)
    : WFListRow(parent)
{
    // However the editor closes (Enter, focus leaving, editing switched off), the skin sizes the label again.
    addEventListener(WFControlEventConstants::EVENT_TEXT_EDIT, [this](UIEvent& event) {
        if (event.data().toBool() || !boolEditing)
            return;
        // Cleared before the invalidations, so that the next layout finds isEditing() false and
        // may set the label's width.
        boolEditing = false;
        invalidateDisplayList();
        if (skin())
            skin()->invalidateDisplayList();
    });
}

void WFMenuButton::setData(const QList<XmlNode>& value)
{
    WFListRow::setData(value);
    if (!value.isEmpty())
        setLabel(value.first().text());
    passItemToSkin();
}

void WFMenuButton::skinAttached()
{
    WFListRow::skinAttached();
    passItemToSkin();
}

void WFMenuButton::passItemToSkin()
{
    // The cast yields null without a skin or with one that takes no item; an empty list leaves the
    // skin with its previous item.
    if (auto* rowSkin = dynamic_cast<ItemRowSkin*>(skin()); rowSkin && !data().isEmpty())
        rowSkin->setItem(data().first());
    invalidateSize();
    invalidateDisplayList();
}

void WFMenuButton::placeLabel(double width)
{
    WFListRow::placeLabel(width);
    // Menu row skins give the label the width that leaves room for the suffix; a right edge would override it.
    if (CustomLabel* label = labelDisplay(); label && !std::isnan(label->explicitWidth()))
        label->setRight(qQNaN());
}

void WFMenuButton::startEditText(int index)
{
    // Set ahead of the base call, so that a layout started from there already sees the row as
    // edited.
    boolEditing = true;
    WFListRow::startEditText(index);
}

void WFMenuButton::endEditText(int index)
{
    WFListRow::endEditText(index);
    boolEditing = false;
}

// Link rows.

WFLinkBarButton::WFLinkBarButton(QGraphicsItem* parent)
    : WFLink(parent)
{
    setPaddings({});
}

void WFLinkBarButton::setSelected(bool value)
{
    if (value == boolSelected)
        return;
    boolSelected = value;
    invalidateSkinState();
}

void WFLinkBarButton::setData(const QList<XmlNode>& value)
{
    WFLink::setData(value);
    if (!value.isEmpty())
        setLabel(value.first().text());
}

bool WFLinkBarButton::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"selected") {
        setSelected(propertyBool(value));
        return true;
    }
    return WFLink::acceptAdvancedProperty(name, value);
}

void WFLinkBarButton::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFLink::setWFAdvancedProperty(name, value, type);
    // Just the exact text "true" selects; other text clears the selection.
    if (name == u"selected")
        setSelected(valueText(value) == u"true");
}

QString WFLinkBarButton::getCurrentSkinState() const
{
    const QString state = WFLink::getCurrentSkinState();
    // The suffix goes onto whatever state the base reports: "up" would become "upAndSelected". A
    // skin for these rows has to know the combined names.
    return boolSelected ? state + u"AndSelected"_qs : state;
}

void WFLinkBarButton::modeChanged(const QString& previous, const QString& current)
{
    WFLink::modeChanged(previous, current);
    // Selection changes made during preview are dropped on leaving it, because the value saved on
    // entry is set again.
    if (current == WFConstants::STR_APP_STATE_PREVIEW)
        rememberedSelection = boolSelected;
    else if (previous == WFConstants::STR_APP_STATE_PREVIEW)
        setSelected(rememberedSelection);
}

// Tabs.

WFTabBarButton::WFTabBarButton(QGraphicsItem* parent)
    : WFToggleButtonBase(parent)
{
    paddingLeft = 10;
    paddingRight = 10;
    setButtonBorderName(u"SkinNormalBorder"_qs);
}

void WFTabBarButton::setIsAutoSizeRequired(bool value)
{
    boolAutoSizeRequired = value;
    invalidateSize();
    invalidateDisplayList();
}

void WFTabBarButton::placeLabel(double)
{
    CustomLabel* label = labelDisplay();
    if (!label)
        return;
    label->setLeft(paddingLeft + iconRoomWidth());
    label->setRight(boolAutoSizeRequired ? qQNaN() : 10.0);
}

void WFTabBarButton::partAdded(const QString& name, QGraphicsItem* part)
{
    const QString kept = label();
    WFToggleButtonBase::partAdded(name, part);
    if (name == u"labelDisplay" && label() != kept)
        setLabel(kept);
}

void WFTabBarButton::measure()
{
    WFToggleButtonBase::measure();
    // The 20 stands for the 10 of padding on both sides, so change them together. A label 40 wide
    // without an icon gives 60; one 3 wide gives 23, raised to 25.
    setMeasuredSize(std::max(25.0, labelWidth() + 20 + iconRoomWidth()), std::max(25.0, measuredHeight()));
}

// Any row.

namespace ListRow {

void setLabel(WFBase* row, const QString& text)
{
    // A row that is null or of neither class is left alone, since both casts then give null.
    if (auto* button = qobject_cast<WFButtonBase*>(row))
        button->setLabel(text);
    else if (auto* link = qobject_cast<WFLabelBase*>(row))
        link->setLabel(text);
}

bool isSelected(const WFBase* row)
{
    if (auto* toggle = qobject_cast<const WFToggleButtonBase*>(row))
        return toggle->selected();
    if (auto* link = qobject_cast<const WFLinkBarButton*>(row))
        return link->selected();
    return false;
}

void setSelected(WFBase* row, bool value)
{
    if (auto* toggle = qobject_cast<WFToggleButtonBase*>(row))
        toggle->setSelected(value);
    else if (auto* link = qobject_cast<WFLinkBarButton*>(row))
        link->setSelected(value);
}

} // namespace ListRow
