#pragma once

#include "base/XmlNode.h"
#include "controls/core/ControlAbilities.h"

#include <QList>
#include <QString>

class QGraphicsItem;
class UIComponent;
class WFBase;

/// What every container does with the views nested in its holder and with their elements, wherever its
/// element keeps them: in `components` itself or in one page element per tab or pane.
///
/// Page positions: a nested element's `actualX` is its `x` + the container's `actualX` + the container's left
/// gap, and likewise for y, level by level; an element outside any container has its own `x` and `y`.
namespace NestedViews {

/// The element of a nested view; null for anything else.
XmlNode elementOf(const QGraphicsItem* item);

/// Gives a container's element its own position as page position, unless it is nested itself.
void placeOutside(const XmlNode& element);
/// Sets the nested element's page position inside the container whose transform is given.
void placeInside(const XmlNode& element, const XmlNode& containerTransform, int gapLeft, int gapTop);
/// Places every element inside the container, and what nested containers among them hold.
void placeAll(const UIComponent* holder, const QList<XmlNode>& elements, const XmlNode& containerTransform, int gapLeft,
    int gapTop);
/// Whether the element stands inside a group or a master component.
bool isInGroup(const XmlNode& element);

/// Marks the element as nested, gives it an id when it has none and asks the screen, with the bubbling
/// "addInnerComponent" from `container`, for its view in the pane `index`.
void request(UIComponent* container, XmlNode element, int index);
/// Puts the view into the holder before the first view whose element comes later in `order`.
void insert(UIComponent* holder, UIComponent* view, const QList<XmlNode>& order);

/// The holder's own view of that id.
UIComponent* viewOf(const UIComponent* holder, const QString& id);
/// The view of that id, in the holder or in any container nested below it.
UIComponent* find(const UIComponent* holder, const QString& id);
/// Removes and drops the view of that id, at any depth; false when there is none.
bool remove(UIComponent* holder, const QString& id);
/// The views of the elements, in their order, each followed by everything nested below it.
QList<UIComponent*> all(const UIComponent* holder, const QList<XmlNode>& elements);

/// Shows the event icon on each of the views whose items carry an action, while the indicator is on.
void showEventIcons(const QList<UIComponent*>& views, bool visible);
void resetStates(const UIComponent* holder);
void setMode(const UIComponent* holder, const QString& mode);
void setIsEditable(const UIComponent* holder, bool value);

} // namespace NestedViews

/// The holder that a container's nested views stand in, the gaps that place it, and what the container answers of
/// the views in it whichever element keeps theirs. A container derives from it beside its control base.
class NestedHolder : public IContainerControl {
public:
    bool deleteControl(const QString& id) override;
    UIComponent* getChildByID(const QString& id) const override;
    void setEventsIcon(bool visible) override;
    void resetStates() override;
    double gapLeft() const override { return intGapLeft; }
    double gapTop() const override { return intGapTop; }
    UIComponent* uiComponents() const { return holder; }
    /// Takes the gaps that place the holder, and brings the page positions of the nested elements up to date.
    void setGaps(int left, int top);

protected:
    /// Makes the holder, a child of the container.
    explicit NestedHolder(WFBase* container);
    UIComponent* getControlInstance(const QString& id) const;
    /// Marks the container's bound element as one: `isContainer`, and outside containers `actualX`/`actualY`
    /// = `x`/`y`.
    void markContainer(XmlNode element);
    /// Moving the container (the property "x" or "y") brings the page positions of everything nested below it
    /// up to date.
    void followMove(const QString& name);
    /// Passes the editable state on to the nested views of a container in a group.
    void setNestedEditable(bool value);

    WFBase* container;
    UIComponent* holder;
    int intGapLeft = 0;
    int intGapTop = 0;
    bool boolInGroup = false;
    bool boolRequested = false;
};
