#pragma once

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QPointer>

class UIComponent;

/// Names of the pointer events that a `UIScene` sends to the component under the finger. All of them bubble;
/// their data holds `stageX`, `stageY` (scene coordinates) and `localX`, `localY` (the target's coordinates).
namespace PointerEvents {
inline constexpr const char* MOUSE_DOWN = "mouseDown";
inline constexpr const char* MOUSE_UP = "mouseUp";
inline constexpr const char* MOUSE_MOVE = "mouseMove";
inline constexpr const char* CLICK = "click";
inline constexpr const char* DOUBLE_CLICK = "doubleClick";
inline constexpr const char* MOUSE_OVER = "mouseOver";
inline constexpr const char* MOUSE_OUT = "mouseOut";
} // namespace PointerEvents

/// The scene of components: an index of components by id, and touches turned into bubbling pointer events.
///
/// A press goes to the component that the hit test finds; a release on the same component also sends "click",
/// and a second press within the double-click interval adds "doubleClick" after its "click". Items that take Qt
/// mouse events themselves (handles of an editor, say) keep them. The pointer leaving the view leaves the
/// component under it too ("mouseOut").
class UIScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit UIScene(QObject* parent = nullptr);

    /// The component with that id in this scene: the one added first when several share it; null for none.
    UIComponent* componentById(const QString& id) const;
    /// Every live component with that id, in the order they were indexed.
    QList<UIComponent*> componentsById(const QString& id) const;

    /// The component that a touch at this scene point would reach.
    UIComponent* componentAt(const QPointF& scenePos) const;
    /// The components in this scene whose children may cover one another (`UIComponent::setChildrenCoverEachOther`).
    QList<UIComponent*> coverStacks() const;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    friend class UIComponent;
    friend class HeldChildren;
    void index(UIComponent* component);
    void unindex(UIComponent* component, const QString& id);
    void setCoverStack(UIComponent* component, bool value);
    void send(UIComponent* target, const char* type, const QPointF& scenePos);
    void press(QGraphicsSceneMouseEvent* event, bool isDouble);

    QHash<QString, QList<QPointer<UIComponent>>> byId;
    QList<QPointer<UIComponent>> stacks;
    QPointer<UIComponent> pressed;
    QPointer<UIComponent> hovered;
    /// Where the pointer last moved, in scene coordinates: where it was when it left the view.
    QPointF lastPointer;
    bool pressIsDouble = false;
};
