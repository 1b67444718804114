#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringView>

class IWFControl;
class Page;
class QGraphicsItem;
class PageHost;
class UIComponent;

/// Small helpers that the screen, group and master views share.
namespace ViewSupport {

/// The control protocol of a view, or null.
IWFControl* controlOf(UIComponent* view);
/// The installed host, or null.
PageHost* host();
/// A number attribute of a node; 0 when it is empty or not finite.
double number(const XmlNode& node, QStringView name);
/// Writes a number attribute in its shortest form; nothing on a null node.
void setNumber(XmlNode node, const QString& name, double value);
/// A number attribute of the element's `transform`.
double transformNumber(const XmlNode& element, QStringView name);
/// Binds a view to an element again: a group keeps its child views.
void rebind(UIComponent* view, const XmlNode& element);

/// Puts the element into the list before the list's element at that index; past either end it goes last.
void insertAt(XmlNode list, const XmlNode& element, int index);
/// The elements with that id among the children of a node, or at any depth below it.
QList<XmlNode> elementsWithId(const XmlNode& root, const QString& id, bool nested);

// Walks over the control views of one level (the screen's top level, a group's children) that the screen and
// group views share. Groups are entered; containers answer for their own nested controls where they can.

/// The view with that id among the views or inside them, depth first in order; null when none.
UIComponent* findById(const QList<UIComponent*>& views, const QString& id);
/// The instances of that master among the views and inside their groups.
QList<UIComponent*> masterInstances(const QList<UIComponent*>& views, const QString& masterId);
/// Rebuilds the instances of that master among the views and inside their groups from the master.
void updateMasterInstances(const QList<UIComponent*>& views, const QString& masterId);
/// Deletes the control with that id inside one of the views (a group or a container); true when found.
bool deleteInside(const QList<UIComponent*>& views, const QString& id);
/// The views whose rectangle, mapped into the space (the scene when null), lies inside the rectangle.
QList<UIComponent*> viewsInside(const QList<UIComponent*>& views, const QRectF& rect, const QGraphicsItem* space);
/// Shows or hides the markup controls among the views and inside their groups.
void showMarkup(const QList<UIComponent*>& views, bool visible);
/// Gives or takes the comment markers of the views, of the controls in their containers and inside their groups.
void showCommentMarkers(Page& page, const QList<UIComponent*>& views, bool show);

} // namespace ViewSupport
