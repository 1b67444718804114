/*
 * Computes the outlines of seams and side tabs as plain geometry, and registers sketched pictures
 * drawn from the same geometry. Skins call `seam` and `sideTab` with their live rectangles, while
 * `registerAll` wraps them in pictures of a fixed natural size. The tabs above and below a body
 * reuse a border picture that must already be in the registry.
 */
#include "controls/containers/TabDrawings.h"

#include "controls/devices/PictureGrid.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"

#include <QPainter>

namespace {

const QString kPiecePrefix = u"plandra.wfcomponents.skins.sketchtheme."_qs;

// The theme's corner size of 6 is a Qt radius of 3.
constexpr double kRadius = 3;

Picture seamPicture(const QSizeF& natural, Qt::Edge edge)
{
    // The edge is captured by value, so the drawing does not depend on this call's locals.
    return antialiasedPicture(natural, [edge](QPainter& painter, const QRectF& target) {
        const QLineF line = TabDrawings::seam(target, edge);
        SketchPen().drawLine(painter, line.p1(), line.p2());
    });
}

Picture sideTabPicture(bool left)
{
    return antialiasedPicture({80, 30}, [left](QPainter& painter, const QRectF& target) {
        SketchPen().drawPath(painter, TabDrawings::sideTab(target, kRadius, left));
    });
}

} // namespace

namespace TabDrawings {

QLineF seam(const QRectF& body, Qt::Edge edge)
{
    switch (edge) {
    case Qt::TopEdge:
        return {body.left(), body.top(), body.right(), body.top()};
    case Qt::BottomEdge:
        return {body.left(), body.bottom(), body.right(), body.bottom()};
    case Qt::LeftEdge:
        // The side seams stand 1 inside the body, while the top and bottom ones lie exactly on its
        // edge.
        return {body.left() + 1, body.top(), body.left() + 1, body.bottom()};
    case Qt::RightEdge:
        return {body.right() - 1, body.top(), body.right() - 1, body.bottom()};
    }
    return {};
}

QPainterPath sideTab(const QRectF& box, double radius, bool left)
{
    const QRectF edge = box.adjusted(1, 1, -1, -1);
    const double inner = left ? edge.left() : edge.right();
    // The open end uses the full box, not the inset one, so that the tab reaches the body without
    // a gap. For a left tab of 80 by 30 with radius 3 the path runs from (80, 1) to (4, 1), curves
    // to (1, 4), goes down to (1, 26), curves to (4, 29) and ends at (80, 29). A right tab mirrors
    // this through the negative `turn`.
    const double outer = left ? box.right() : box.left();
    const double turn = left ? radius : -radius;
    QPainterPath path;
    path.moveTo(outer, edge.top());
    path.lineTo(inner + turn, edge.top());
    path.quadTo(inner, edge.top(), inner, edge.top() + radius);
    path.lineTo(inner, edge.bottom() - radius);
    path.quadTo(inner, edge.bottom(), inner + turn, edge.bottom());
    path.lineTo(outer, edge.bottom());
    return path;
}

void registerAll(PictureRegistry& registry)
{
    registry.add(kPiecePrefix + u"SkinTabNavigatorNoBorderHorizontal"_qs, seamPicture({250, 4}, Qt::TopEdge));
    registry.add(kPiecePrefix + u"SkinTabNavigatorNoBorderVertical"_qs, seamPicture({4, 200}, Qt::LeftEdge));
    registry.add(kPiecePrefix + u"SkinTabNavigatorButtonLeft"_qs, sideTabPicture(true));
    registry.add(kPiecePrefix + u"SkinTabNavigatorButtonRight"_qs, sideTabPicture(false));
    // Tabs above or below a body are framed all round by the theme's normal border, as buttons are.
    if (const Picture* border = registry.find(kPiecePrefix + u"SkinNormalBorder"_qs)) {
        // The entry is copied so that the new natural size leaves the normal border itself
        // unchanged. When that border is not registered yet, the top and bottom tabs get no
        // picture at all.
        Picture tab = *border;
        tab.naturalSize = QSizeF(80, 25);
        registry.add(kPiecePrefix + u"SkinTabNavigatorButtonTop"_qs, tab);
        registry.add(kPiecePrefix + u"SkinTabNavigatorButtonBottom"_qs, tab);
    }
}

} // namespace TabDrawings
