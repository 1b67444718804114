#pragma once

#include <QPointF>

class QGraphicsItem;
class QGraphicsScene;
class UIComponent;

/// Finds the component that a touch lands on.
///
/// The topmost item under the point decides. A component whose `mouseChildren` is off stands for all its
/// children; a component whose `mouseEnabled` is off, and any light part, passes the touch to its nearest
/// component parent that takes touches, after any sibling beneath it that would take it.
namespace HitTest {

/// The target under a point of the scene, or null.
UIComponent* componentAt(const QGraphicsScene* scene, const QPointF& scenePos);
/// The target under a point of an item, searching only that item and its children.
UIComponent* componentAt(QGraphicsItem* root, const QPointF& localPos);

} // namespace HitTest
