/*
 * Stores the placement rules of a child and turns them into sizes and positions within its parent.
 * Setters report through `layoutRulesChanged` only when a value really changes. `measure` and
 * `arrange` treat the two axes alike through `Axis`, the first asking how much room each child
 * needs, the second dividing the room that was given.
 */
#include "toolkit/LayoutItem.h"

#include "toolkit/UIComponent.h"

#include <QGraphicsItem>

#include <algorithm>

void LayoutItem::setEdges(double top, double bottom, double left, double right)
{
    // The centre rules are carried over unchanged, and four new edges cause one notification
    // instead of four.
    const Constraints wanted{left, right, top, bottom, rules.horizontalCenter, rules.verticalCenter};
    if (sameLayoutValue(wanted.left, rules.left) && sameLayoutValue(wanted.right, rules.right)
        && sameLayoutValue(wanted.top, rules.top) && sameLayoutValue(wanted.bottom, rules.bottom))
        return;
    rules = wanted;
    layoutRulesChanged();
}

void LayoutItem::setIncludeInLayout(bool value)
{
    if (inLayout == value)
        return;
    inLayout = value;
    layoutRulesChanged();
}

// Sends no notification, unlike the other setters: a caller that needs a new layout has to ask for
// it.
void LayoutItem::storeExplicitSize(double width, double height)
{
    explicitW = width;
    explicitH = height;
}

void LayoutItem::setRule(double& rule, double value)
{
    if (sameLayoutValue(rule, value))
        return;
    rule = value;
    layoutRulesChanged();
}

namespace ConstraintLayout {

LayoutItem* layoutItemOf(QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    // Most items laid out are components, which the meta-object finds at once: a cast across to the layout
    // interface searches the item's whole class hierarchy, at every child of every pass.
    if (QGraphicsObject* object = item->toGraphicsObject()) {
        if (auto* component = qobject_cast<UIComponent*>(object))
            return component;
    }
    return dynamic_cast<LayoutItem*>(item);
}

namespace {

bool isSet(double value)
{
    return !std::isnan(value);
}

// One axis of a child: the extent it needs of its parent, and its placement inside a given length.
struct Axis {
    double start, end, center;

    double extent(double position, double size) const
    {
        // The current position counts only for a child with no rule on this axis: at 30 with size
        // 100 it needs 130. A centre offset counts twice because it shifts the child off the
        // middle: size 100 with offset -20 needs 140, where `place` then puts it at 0.
        const double before = isSet(start) ? start : (isSet(end) || isSet(center) ? 0 : position);
        return before + size + (isSet(end) ? end : 0) + (isSet(center) ? std::abs(center) * 2 : 0);
    }

    // Returns the size and writes the position; the position is left alone without a rule.
    double place(double length, double preferred, double& position) const
    {
        // Both edges set override the preferred size: in a length of 200, edges 10 and 20 give
        // 170, and edges that exceed the length give 0. For the position, the start wins over the
        // end, and either wins over the centre.
        double size = preferred;
        if (isSet(start) && isSet(end))
            size = std::max(0.0, length - start - end);
        if (isSet(start))
            position = start;
        else if (isSet(end))
            position = length - end - size;
        else if (isSet(center))
            position = (length - size) / 2 + center;
        return size;
    }
};

Axis horizontal(const Constraints& c)
{
    return {c.left, c.right, c.horizontalCenter};
}

Axis vertical(const Constraints& c)
{
    return {c.top, c.bottom, c.verticalCenter};
}

} // namespace

QSizeF measure(const QGraphicsItem* parent)
{
    double width = 0;
    double height = 0;
    for (QGraphicsItem* child : parent->childItems()) {
        LayoutItem* item = layoutItemOf(child);
        // Hidden children add nothing to the measure, though `arrange` still sizes and places
        // them.
        if (!item || !item->includeInLayout() || !child->isVisible())
            continue;
        const Constraints& c = item->constraints();
        width = std::max(width, horizontal(c).extent(child->x(), item->preferredWidth()));
        height = std::max(height, vertical(c).extent(child->y(), item->preferredHeight()));
    }
    return {width, height};
}

void arrange(const QGraphicsItem* parent, double width, double height)
{
    for (QGraphicsItem* child : parent->childItems()) {
        LayoutItem* item = layoutItemOf(child);
        if (!item || !item->includeInLayout())
            continue;
        const Constraints& c = item->constraints();
        // Starting from the current position keeps a child in place on an axis without rules,
        // since `place` then writes nothing.
        double x = child->x();
        double y = child->y();
        const double w = horizontal(c).place(width, item->preferredWidth(), x);
        const double h = vertical(c).place(height, item->preferredHeight(), y);
        item->setLayoutSize(w, h);
        if (x != child->x() || y != child->y())
            child->setPos(x, y);
    }
}

} // namespace ConstraintLayout
