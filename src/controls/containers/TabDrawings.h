#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QRectF>

class PictureRegistry;

/// The outlines that the tabbed containers draw, shared by their skins and by the sketch theme's pictures of
/// them, so that a tab or a seam looks the same wherever it shows.
namespace TabDrawings {

/// The line along the body's edge where the tabs meet it, drawn instead of a border when `borderStyle` is
/// "none".
QLineF seam(const QRectF& body, Qt::Edge edge);

/// A side tab's outline: open towards the body, rounded by `radius` on the side away from it. A left tab
/// faces the body on its right.
QPainterPath sideTab(const QRectF& box, double radius, bool left);

/// Registers the sketch theme's tab pictures: the seams, the side tabs and the tabs above or below a body.
void registerAll(PictureRegistry& registry);

} // namespace TabDrawings
