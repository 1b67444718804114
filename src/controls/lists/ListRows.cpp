#include "controls/lists/ListRows.h"

#include "toolkit/UISkin.h"

#include <algorithm>

void WFListRow::measure()
{
    WFToggleButton::measure();
    setMeasuredSize(
        measuredWidth(), std::clamp(measuredHeight(), minimumHeight, std::max(minimumHeight, maximumHeight)));
}

void WFListRow::partAdded(const QString& name, QGraphicsItem* part)
{
    const QString kept = label();
    WFToggleButton::partAdded(name, part);
    if (name == u"labelDisplay" && label() != kept)
        setLabel(kept);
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
    if (auto* rowSkin = dynamic_cast<ItemRowSkin*>(skin()); rowSkin && !data().isEmpty())
        rowSkin->setItem(data().first());
    invalidateSize();
    invalidateDisplayList();
}

void WFMenuButton::startEditText(int index)
{
    boolEditing = true;
    WFListRow::startEditText(index);
}

void WFMenuButton::endEditText(int index)
{
    WFListRow::endEditText(index);
    boolEditing = false;
}
