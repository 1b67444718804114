#pragma once

#include <QSizeF>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

class QGraphicsItem;

/// Whether two layout values are the same; two unset (NaN) values are.
inline bool sameLayoutValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

/// The largest width or height of a component or part. Screens are a few thousand pixels wide; a document that
/// asks for more would only overflow integer pixels and the samples of the sketched lines.
inline constexpr double kMaxLayoutSize = 16384;

/// A width or height as layout holds it: from 0 up to `kMaxLayoutSize`; NaN, infinities and negatives give 0.
inline double layoutSize(double value)
{
    return std::isfinite(value) && value > 0 ? std::min(value, kMaxLayoutSize) : 0;
}

/// The placement rules of one child: distances to the parent's edges and offsets from its centre lines.
/// NaN leaves a rule unset.
struct Constraints {
    double left = qQNaN();
    double right = qQNaN();
    double top = qQNaN();
    double bottom = qQNaN();
    double horizontalCenter = qQNaN();
    double verticalCenter = qQNaN();
};

/// What the constraint layout of a parent needs of a child, component or light part alike: the rules, an
/// explicit size that wins over the measured one, and a way to receive the size that the layout chose.
class LayoutItem {
public:
    virtual ~LayoutItem() = default;

    const Constraints& constraints() const { return rules; }
    void setLeft(double value) { setRule(rules.left, value); }
    void setRight(double value) { setRule(rules.right, value); }
    void setTop(double value) { setRule(rules.top, value); }
    void setBottom(double value) { setRule(rules.bottom, value); }
    void setHorizontalCenter(double value) { setRule(rules.horizontalCenter, value); }
    void setVerticalCenter(double value) { setRule(rules.verticalCenter, value); }
    /// All four edges at once; NaN leaves a side free.
    void setEdges(double top, double bottom, double left, double right);

    double explicitWidth() const { return explicitW; }
    double explicitHeight() const { return explicitH; }

    /// The size this item asks for: explicit where set, else measured.
    double preferredWidth() const { return std::isnan(explicitW) ? measuredWidth() : explicitW; }
    double preferredHeight() const { return std::isnan(explicitH) ? measuredHeight() : explicitH; }
    virtual double measuredWidth() const { return 0; }
    virtual double measuredHeight() const { return 0; }

    /// The size that the item has now.
    virtual double layoutWidth() const = 0;
    virtual double layoutHeight() const = 0;
    /// Takes the size that the parent's layout chose; the position is set on the graphics item.
    virtual void setLayoutSize(double width, double height) = 0;
    virtual QGraphicsItem* graphicsItem() = 0;

    /// An item outside the layout keeps its own size and position and adds nothing to the parent's measure.
    bool includeInLayout() const { return inLayout; }
    void setIncludeInLayout(bool value);

protected:
    /// Called after a rule, the explicit size or `includeInLayout` changed.
    virtual void layoutRulesChanged() { }
    void storeExplicitSize(double width, double height);

private:
    void setRule(double& rule, double value);

    Constraints rules;
    double explicitW = qQNaN();
    double explicitH = qQNaN();
    bool inLayout = true;
};

/// The layout every component uses unless it lays out itself: each child is placed by its rules inside the
/// parent's rectangle, and a child without rules keeps its position at its preferred size.
namespace ConstraintLayout {

/// The layout item of a graphics item, or null for a plain item.
LayoutItem* layoutItemOf(QGraphicsItem* item);
/// The size that holds every child at its preferred size and rules.
QSizeF measure(const QGraphicsItem* parent);
/// Sizes and places the children inside (0, 0, width, height).
void arrange(const QGraphicsItem* parent, double width, double height);

} // namespace ConstraintLayout
