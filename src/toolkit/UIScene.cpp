#include "toolkit/UIScene.h"

#include "toolkit/HitTest.h"
#include "toolkit/UIComponent.h"

#include <QGraphicsSceneMouseEvent>

namespace {

// The depth of the scene's index: 512 cells.
constexpr int kIndexDepth = 9;

} // namespace

UIScene::UIScene(QObject* parent)
    : QGraphicsScene(parent)
{
    // Every paint asks the index for the top-level items under it, and the index answers by visiting each entry
    // of each of its cells that the paint meets. Left to itself, Qt deepens the index with the number of items:
    // over a screen of 5,000 controls and their parts, a pan's two strips, whose bounds are the whole canvas,
    // visited tens of thousands of entries. Nine levels keep a large paint cheap and a small one as quick.
    setBspTreeDepth(kIndexDepth);
}

void UIScene::index(UIComponent* component)
{
    const QString id = component->id();
    if (id.isEmpty())
        return;
    QList<QPointer<UIComponent>>& list = byId[id];
    if (!list.contains(component))
        list.append(component);
}

void UIScene::unindex(UIComponent* component, const QString& id)
{
    auto found = byId.find(id);
    if (found == byId.end())
        return;
    found->removeIf([component](const QPointer<UIComponent>& entry) { return !entry || entry == component; });
    if (found->isEmpty())
        byId.erase(found);
}

void UIScene::setCoverStack(UIComponent* component, bool value)
{
    stacks.removeIf([component](const QPointer<UIComponent>& entry) { return !entry || entry == component; });
    if (value)
        stacks.append(component);
}

QList<UIComponent*> UIScene::coverStacks() const
{
    QList<UIComponent*> live;
    for (const QPointer<UIComponent>& entry : stacks) {
        if (entry && entry->scene() == this)
            live.append(entry);
    }
    return live;
}

UIComponent* UIScene::componentById(const QString& id) const
{
    for (const QPointer<UIComponent>& entry : byId.value(id)) {
        if (entry)
            return entry;
    }
    return nullptr;
}

QList<UIComponent*> UIScene::componentsById(const QString& id) const
{
    QList<UIComponent*> found;
    for (const QPointer<UIComponent>& entry : byId.value(id)) {
        if (entry)
            found.append(entry);
    }
    return found;
}

UIComponent* UIScene::componentAt(const QPointF& scenePos) const
{
    return HitTest::componentAt(this, scenePos);
}

void UIScene::send(UIComponent* target, const char* type, const QPointF& scenePos)
{
    if (!target)
        return;
    const QPointF local = target->mapFromScene(scenePos);
    UIEvent event(QString::fromLatin1(type), true, true,
        QVariantMap{{QStringLiteral("stageX"), scenePos.x()}, {QStringLiteral("stageY"), scenePos.y()},
            {QStringLiteral("localX"), local.x()}, {QStringLiteral("localY"), local.y()}});
    target->dispatchEvent(event);
}

void UIScene::press(QGraphicsSceneMouseEvent* event, bool isDouble)
{
    if (mouseGrabberItem() || event->button() != Qt::LeftButton)
        return;
    pressed = componentAt(event->scenePos());
    pressIsDouble = isDouble;
    send(pressed, PointerEvents::MOUSE_DOWN, event->scenePos());
    event->accept();
}

void UIScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mousePressEvent(event);
    press(event, false);
}

void UIScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    press(event, true);
}

bool UIScene::event(QEvent* event)
{
    // The view tells its scene when the pointer leaves it (after a drag, once the finger lifts); what was under
    // the pointer then is left as well, or a control would keep the look it takes while a finger is over it.
    if (event->type() == QEvent::GraphicsSceneLeave && hovered) {
        QPointer<UIComponent> left = hovered;
        hovered = nullptr;
        send(left, PointerEvents::MOUSE_OUT, lastPointer);
    }
    return QGraphicsScene::event(event);
}

void UIScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    lastPointer = event->scenePos();
    if (mouseGrabberItem())
        return;
    UIComponent* under = componentAt(event->scenePos());
    if (under != hovered) {
        QPointer<UIComponent> left = hovered;
        hovered = under;
        send(left, PointerEvents::MOUSE_OUT, event->scenePos());
        send(hovered, PointerEvents::MOUSE_OVER, event->scenePos());
    }
    send(pressed ? pressed.data() : under, PointerEvents::MOUSE_MOVE, event->scenePos());
}

void UIScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    QPointer<UIComponent> under = componentAt(event->scenePos());
    QPointer<UIComponent> down = pressed;
    const bool isDouble = pressIsDouble;
    pressed = nullptr;
    pressIsDouble = false;
    send(under, PointerEvents::MOUSE_UP, event->scenePos());
    if (!under || under != down)
        return;
    send(under, PointerEvents::CLICK, event->scenePos());
    if (isDouble && under)
        send(under, PointerEvents::DOUBLE_CLICK, event->scenePos());
}
