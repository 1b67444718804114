#pragma once

#include "base/XmlNode.h"

#include <QString>

#include <optional>

class QGraphicsItem;
class UIDataGroup;
class UIGroup;

/// Small helpers of the skins: groups made with their four edge constraints, and the text of a data node.
namespace DisplayUtil {

/// An edge constraint; `std::nullopt` leaves that edge unconstrained.
using Edge = std::optional<double>;

/// A group under that parent pinned at these distances from its parent's edges.
UIGroup* createGroup(QGraphicsItem* parent, Edge top = 0, Edge bottom = 0, Edge left = 0, Edge right = 0);
/// A data group (one item renderer per data item) pinned the same way.
UIDataGroup* createDataGroup(QGraphicsItem* parent, Edge top = 0, Edge bottom = 0, Edge left = 0, Edge right = 0);
void assignDataGroup(UIDataGroup* group, Edge top = 0, Edge bottom = 0, Edge left = 0, Edge right = 0);

/// The text a data node holds: with a child name and exactly one child element of it, that child's text;
/// otherwise, for a node that holds elements, its own text pieces joined; otherwise its whole text. A null node
/// gives the empty text.
QString getTextNodeValue(const XmlNode& node, const QString& childName = {});

} // namespace DisplayUtil
