/*
 * Works out which skin the component should wear, swaps skins when that differs from the worn one,
 * and hands the skin its state name. Style changes and state invalidation only ask for a
 * properties pass; commitProperties then does the work, the swap before the state, so that the
 * state reaches the new skin.
 */
#include "toolkit/SkinnableComponent.h"

#include "toolkit/LayoutManager.h"
#include "toolkit/StyleManager.h"
#include "toolkit/UISkin.h"

#include <QGraphicsScene>

namespace {
const QString kSkinClass = QStringLiteral("skinClass");
}

SkinnableComponent::SkinnableComponent(QGraphicsItem* parent)
    : UIComponent(parent)
{
}

SkinnableComponent::~SkinnableComponent() = default;

void SkinnableComponent::invalidateSkinState()
{
    skinStateInvalid = true;
    invalidateProperties();
}

QString SkinnableComponent::wantedSkinClass() const
{
    QString declared = styleText(kSkinClass);
    // A skin class set empty on the component itself takes its skin away for good: a component being taken
    // down is not given its kind's skin again.
    if (!declared.isEmpty() || hasOwnStyle(kSkinClass))
        return declared;
    const QString named = QString::fromLatin1(metaObject()->className()) + QLatin1String("Skin");
    return StyleManager::instance().hasSkin(named) ? named : QString();
}

void SkinnableComponent::commitProperties()
{
    const QString wanted = wantedSkinClass();
    // The second test covers a name for which no skin could be made: strSkinClass already equals
    // it, yet nothing is worn, so each properties pass tries again.
    if (wanted != strSkinClass || (!currentSkin && !wanted.isEmpty()))
        attachSkin(wanted);
    if (skinStateInvalid && currentSkin) {
        skinStateInvalid = false;
        const QString state = getCurrentSkinState();
        if (!state.isEmpty())
            currentSkin->setCurrentState(state);
    }
}

void SkinnableComponent::attachSkin(const QString& name)
{
    detachSkin();
    // Must follow detachSkin, which clears the name when it takes a skin off.
    strSkinClass = name;
    UISkin* made = name.isEmpty() ? nullptr : StyleManager::instance().createSkin(name);
    if (!made)
        return;
    currentSkin = made;
    made->attachTo(this);
    for (const auto& [partName, item] : made->parts())
        partAdded(partName, item);
    skinStateInvalid = true;
    skinAttached();
    // Tested again because skinAttached is overridable and may have detached the skin. Clearing
    // the flag keeps commitProperties from applying the same state twice.
    if (currentSkin && skinStateInvalid) {
        skinStateInvalid = false;
        const QString state = getCurrentSkinState();
        if (!state.isEmpty())
            currentSkin->setCurrentState(state);
    }
    invalidateSize();
    invalidateDisplayList();
}

void SkinnableComponent::detachSkin()
{
    if (!currentSkin)
        return;
    skinDetaching();
    UISkin* old = currentSkin;
    // Cleared before the parts go, so skin() is already null inside partRemoved, while
    // skinDetaching still sees the old skin.
    currentSkin = nullptr;
    strSkinClass.clear();
    for (const auto& [partName, item] : old->parts())
        partRemoved(partName, item);
    old->host = nullptr;
    old->setStyleHost(nullptr);
    old->setParentItem(nullptr);
    if (old->scene())
        old->scene()->removeItem(old);
    LayoutManager::forget(old);
    old->deleteLater();
    invalidateSize();
    invalidateDisplayList();
}

void SkinnableComponent::styleChanged(const QString& name)
{
    UIComponent::styleChanged(name);
    if (name == kSkinClass || name == QLatin1String("styleName"))
        invalidateProperties();
}

void SkinnableComponent::partAdded(const QString&, QGraphicsItem*) { }

void SkinnableComponent::partRemoved(const QString&, QGraphicsItem*) { }
