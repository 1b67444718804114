#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QGraphicsItem;
class UIComponent;

/// The host protocol: what the views that hold control views (groups and master instances; the screen view
/// has the same members over its top level) answer about their children, found by id at any depth.
class IWFControlHost {
public:
    virtual ~IWFControlHost() = default;

    /// The child view with that id, depth first in child order; null when none.
    virtual UIComponent* getChildByID(const QString& id) const = 0;
    /// The instances of that master source among the children, at any depth.
    virtual QList<UIComponent*> getMasterChildrenByID(const QString& masterId) const = 0;
    /// Rebuilds every instance of that master source among the children from the source.
    virtual void updateMasterChildren(const QString& masterId) = 0;
    /// Removes a child's element and view, searching nested hosts; true when found.
    virtual bool deleteControl(const QString& id) = 0;
    /// Shows or hides the markup controls among the children.
    virtual void showHideMarkupComponents(bool visible) = 0;
    /// Gives or takes the comment markers of the children.
    virtual void showHideCommentsIcon(bool show) = 0;
    virtual int numTotalControls() const = 0;
};

/// Small look-ups over display children that carry control elements.
namespace ViewItems {

/// The control view of an item (a control, group or master view), or null.
UIComponent* controlView(QGraphicsItem* item);
/// The element bound to a control view; null for anything else.
XmlNode elementOf(const QGraphicsItem* item);
/// The control views among the children of a holder, in display order.
QList<UIComponent*> controlChildren(const UIComponent* holder);
/// Re-stacks the control views of a holder so that their display order follows their elements' document order;
/// other children, and the excluded view (a group lifted for editing), keep their places.
void restackByElements(UIComponent* holder, const UIComponent* exclude = nullptr);
/// The display index a new view of that element takes among the holder's control views: after every view whose
/// element comes before it in the document.
int displayIndexFor(const UIComponent* holder, const XmlNode& element);
/// Whether a comes before b in document order (both in one tree).
bool precedes(const XmlNode& a, const XmlNode& b);

} // namespace ViewItems
