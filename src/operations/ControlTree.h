#pragma once

#include "base/XmlNode.h"

#include <QRectF>
#include <QString>

#include <functional>

/// Positions and places of control elements in a screen's XML, as the operations need them: finding a control
/// by id at any depth, its parent, its transform, and keeping groups and master instances fitted to their
/// members with the members' offsets (`xgroup`, `ygroup`) in step.
namespace ControlTree {

/// Whether the element is a control: it names its kind, whatever the element is called.
bool isControl(XmlNode node);
/// Visits the controls nested in the element (a screen's controls, group and master members, container contents,
/// tab panes), depth first in document order, until `visit` returns true; true when it did.
bool forEachNestedControl(XmlNode element, const std::function<bool(XmlNode)>& visit);
/// The first control with the id under the screen's `controls`, at any depth; null when none.
XmlNode findControl(XmlNode page, const QString& id);
/// The screen's `controls` element, created when it is missing.
XmlNode controlsOf(XmlNode page);
/// The control elements among the children of a list element.
QList<XmlNode> controlChildren(XmlNode list);
/// Position among the control siblings; -1 without parent.
int positionOf(XmlNode element);
/// Inserts the element so that it ends at that position among the control children (-1 or past the end appends).
void insertAt(XmlNode list, XmlNode element, int position);

/// The group or master instance whose member list holds the element; null otherwise.
XmlNode enclosingGroup(XmlNode element);
bool isGroupLike(XmlNode element);
/// The container element holding a nested control (through a pane of a tabbed container), or null.
XmlNode enclosingContainer(XmlNode element);
/// The pane index of a nested control in a tabbed container; -1 for a plain container or none.
int paneIndexOf(XmlNode element);
/// The list into which a container takes a nested control: its `components`, or the pane at the index.
XmlNode containerList(XmlNode container, int pane);
/// The pane a tabbed container shows: its `selectedIndex`, the first without one.
int selectedPane(const XmlNode& container);

double number(XmlNode element, QStringView attribute);
void setNumber(XmlNode element, const QString& attribute, double value);
XmlNode transformOf(XmlNode element);
QRectF rectOf(XmlNode element);
/// Writes `x` or `y`; `actualX` or `actualY` shifts by the same amount when present.
void setPosition(XmlNode element, double x, double y);

/// Gives members without offsets their offsets from the group's current position.
void ensureOffsets(XmlNode group);
/// Members take the group's position plus their offsets, at every depth.
void placeMembers(XmlNode group);
/// The group takes the union of its members, they take offsets from it, the group's limits follow its members,
/// and so on up through the enclosing groups.
void fitGroup(XmlNode group);
/// The group's `minwidth` and `minheight` become the largest minimum among its members, its `maxwidth` and
/// `maxheight` -1: what every group carries from the moment it is made.
void fitLimits(XmlNode group);
/// Dissolves a group or master instance: its direct members take its place among its siblings at their screen
/// positions, without offsets (and without master keys unless they still stand inside a master), and the group
/// leaves its parent. Answers the members' ids, in order.
QStringList dissolveGroup(XmlNode group);
/// Scales the members of a group whose `width` or `height` becomes the value, in whole percents.
void scaleMembers(XmlNode group, const QString& side, double value);

} // namespace ControlTree
