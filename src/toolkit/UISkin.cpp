/*
 * Stores a skin's state and its named parts, and ties the skin to its host.
 */
#include "toolkit/UISkin.h"

#include "toolkit/SkinnableComponent.h"

UISkin::UISkin(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setEdges(0, 0, 0, 0);
}

SkinnableComponent* UISkin::hostComponent() const
{
    return host;
}

void UISkin::setCurrentState(const QString& state)
{
    if (state == strState)
        return;
    const QString previous = strState;
    strState = state;
    // Overrides already get the new state from currentState() here.
    stateChanged(previous, state);
}

void UISkin::stateChanged(const QString&, const QString&)
{
    invalidateDisplayList();
}

QGraphicsItem* UISkin::part(const QString& name) const
{
    for (const auto& [partName, item] : declaredParts) {
        if (partName == name)
            return item;
    }
    return nullptr;
}

void UISkin::declarePart(const QString& name, QGraphicsItem* item)
{
    for (auto& entry : declaredParts) {
        if (entry.first == name) {
            // Replacing in place keeps the name's position in the declaration order.
            entry.second = item;
            return;
        }
    }
    declaredParts.append({name, item});
}

void UISkin::attachTo(SkinnableComponent* owner)
{
    // The host and style host are set before createChildren runs, so an override can already use
    // both.
    host = owner;
    setStyleHost(owner);
    owner->addChildAt(this, 0);
    createChildren();
}
