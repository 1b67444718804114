/*
 * Measures and places the visible children of a group in a column or a row, and leaves both jobs
 * to UIComponent when the layout is by constraints. The setters store a changed value and
 * invalidate size and display list; measure then adds up preferred sizes, and updateDisplayList
 * hands out sizes and positions. Both passes walk the same list of children with the same row
 * size, gap and paddings, so their sums must be changed together.
 */
#include "toolkit/UIGroup.h"

#include <algorithm>

namespace {

struct Child {
    QGraphicsItem* item;
    LayoutItem* layout;
};

// The order is that of childItems, which Qt sorts by stacking, so a child's Z value also moves its
// place in the column or row. Children without a LayoutItem are skipped.
QList<Child> laidOutChildren(const QGraphicsItem* parent)
{
    QList<Child> found;
    for (QGraphicsItem* child : parent->childItems()) {
        LayoutItem* item = ConstraintLayout::layoutItemOf(child);
        if (item && item->includeInLayout() && child->isVisible())
            found.append({child, item});
    }
    return found;
}

// Where a child of the cross size starts within the room, by alignment; "justify" fills the room.
double crossOffset(const QString& align, double room, double size)
{
    if (align == QLatin1String("center") || align == QLatin1String("middle"))
        return (room - size) / 2;
    if (align == QLatin1String("right") || align == QLatin1String("bottom"))
        return room - size;
    return 0;
}

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0;
}

} // namespace

UIGroup::UIGroup(QGraphicsItem* parent)
    : UIComponent(parent)
{
}

void UIGroup::changed()
{
    invalidateSize();
    invalidateDisplayList();
}

void UIGroup::setLayout(Layout kind)
{
    if (kind == layoutKind)
        return;
    layoutKind = kind;
    changed();
}

void UIGroup::setGap(double value)
{
    // NaN or infinity becomes 0 before the comparison, since NaN never equals itself and would
    // spread into the positions summed from it. A negative gap passes and makes children overlap.
    value = finiteOrZero(value);
    if (value == gapSize)
        return;
    gapSize = value;
    changed();
}

void UIGroup::setPadding(double left, double top, double right, double bottom)
{
    left = finiteOrZero(left);
    top = finiteOrZero(top);
    right = finiteOrZero(right);
    bottom = finiteOrZero(bottom);
    if (left == padLeft && top == padTop && right == padRight && bottom == padBottom)
        return;
    padLeft = left;
    padTop = top;
    padRight = right;
    padBottom = bottom;
    changed();
}

void UIGroup::setHorizontalAlign(const QString& align)
{
    if (align == hAlign)
        return;
    hAlign = align;
    changed();
}

void UIGroup::setVerticalAlign(const QString& align)
{
    if (align == vAlign)
        return;
    vAlign = align;
    changed();
}

void UIGroup::setRowSize(double value)
{
    // NaN is a valid value here, and with a plain == setting NaN over NaN would count as a change.
    if (sameLayoutValue(value, fixedRow))
        return;
    fixedRow = value;
    changed();
}

void UIGroup::measure()
{
    if (layoutKind == Layout::Constraints) {
        UIComponent::measure();
        return;
    }
    const bool column = layoutKind == Layout::Column;
    double along = 0;
    double across = 0;
    const QList<Child> children = laidOutChildren(this);
    for (const Child& child : children) {
        const double main = column ? child.layout->preferredHeight() : child.layout->preferredWidth();
        const double cross = column ? child.layout->preferredWidth() : child.layout->preferredHeight();
        along += std::isnan(fixedRow) ? main : fixedRow;
        across = std::max(across, cross);
    }
    // Gaps stand only between children. Three of them 20, 30 and 40 high with gap 5 and paddings
    // of 10 give 90 + 10 + 20 = 120; a row size of 25 gives 75 + 10 + 20 = 105.
    if (children.size() > 1)
        along += gapSize * double(children.size() - 1);
    if (column)
        setMeasuredSize(padLeft + across + padRight, padTop + along + padBottom);
    else
        setMeasuredSize(padLeft + along + padRight, padTop + across + padBottom);
}

void UIGroup::updateDisplayList(double width, double height)
{
    if (layoutKind == Layout::Constraints) {
        UIComponent::updateDisplayList(width, height);
        return;
    }
    const bool column = layoutKind == Layout::Column;
    const QString& align = column ? hAlign : vAlign;
    const double room = column ? width - padLeft - padRight : height - padTop - padBottom;
    const QList<Child> children = laidOutChildren(this);
    const auto mainOf = [&](const Child& child) {
        const double preferredMain = column ? child.layout->preferredHeight() : child.layout->preferredWidth();
        return std::isnan(fixedRow) ? preferredMain : fixedRow;
    };
    // Along the layout the children start at the near end, or stand centred or at the far end of the room left.
    double along = children.isEmpty() ? 0 : gapSize * double(children.size() - 1);
    for (const Child& child : children)
        along += mainOf(child);
    const double roomAlong = column ? height - padTop - padBottom : width - padLeft - padRight;
    // Content longer than the room starts at the near padding and runs over the far end only.
    // Content 90 long in a room of 150 starts 60 after the padding for "bottom", 30 for "middle".
    const double mainOffset = std::max(0.0, crossOffset(column ? vAlign : hAlign, roomAlong, along));
    double position = (column ? padTop : padLeft) + mainOffset;
    for (const Child& child : children) {
        const double main = mainOf(child);
        const double preferredCross = column ? child.layout->preferredWidth() : child.layout->preferredHeight();
        const double cross = align == QLatin1String("justify") ? std::max(0.0, room) : preferredCross;
        // Not held at 0 as the offset along the layout is: a centred child 140 wide in a room of
        // 100 gets -20 and sticks out equally on both sides.
        const double offset = crossOffset(align, room, cross);
        if (column) {
            child.layout->setLayoutSize(cross, main);
            child.item->setPos(padLeft + offset, position);
        } else {
            child.layout->setLayoutSize(main, cross);
            child.item->setPos(position, padTop + offset);
        }
        position += main + gapSize;
    }
}
