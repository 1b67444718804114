/*
 * Builds theme pieces by name and swaps them into views, and passes skin, icon, opacity and touch
 * changes on to parts. A piece's name is put together from the current theme at the moment of the
 * call, so a theme change shows once the piece is made again through these functions. The
 * functions that replace content remove the former child before they add the new one.
 */
#include "skinning/SkinUtil.h"

#include "model/WFControlModel.h"
#include "skinning/BaseSkins.h"
#include "skinning/ThemePiece.h"
#include "toolkit/SkinnableComponent.h"

// With the theme "sketchtheme" and the piece "SkinCheckBox" this gives
// "plandra.wfcomponents.skins.sketchtheme.SkinCheckBox", the key under which
// `SketchThemePieces::registerAll` adds that picture.
QString SkinUtil::themePieceName(const QString& piece)
{
    return u"plandra.wfcomponents.skins."_qs + WFControlModel::instance().currentTheme() + u'.' + piece;
}

ThemePiece* SkinUtil::getSkinDefinitionClass(
    const QString& qualifiedName, double top, double bottom, double left, double right)
{
    auto* piece = new ThemePiece(qualifiedName);
    piece->setEdges(top, bottom, left, right);
    return piece;
}

// `old` is gone on return, so a caller that holds it must keep the result instead. Without a
// container the new piece has no parent yet and is the caller's to place or delete.
ThemePiece* SkinUtil::applySkin(UIComponent* container, ThemePiece* old, const QString& piece, int index, double top,
    double bottom, double left, double right)
{
    // The old piece leaves first, so `index` counts the children without it: if it was child 0 of
    // the same container, index 0 puts the new one in its place.
    if (old) {
        if (auto* parent = dynamic_cast<UIComponent*>(old->parentItem()))
            parent->removeChild(old);
        delete old;
    }
    ThemePiece* created = getSkinDefinitionClass(themePieceName(piece), top, bottom, left, right);
    if (container) {
        if (index == -1)
            container->addChild(created);
        else
            container->addChildAt(created, index);
    }
    return created;
}

namespace {

// Components are deleted through the event loop, so one whose own handler led here outlives the
// call; plain items go at once.
void emptyGroup(UIComponent* group)
{
    while (group->numChildren() > 0) {
        QGraphicsItem* child = group->childAt(0);
        group->removeChild(child);
        if (auto* component = dynamic_cast<UIComponent*>(child))
            component->deleteLater();
        else
            delete child;
    }
}

} // namespace

void SkinUtil::changeThemeSkin(UIComponent* group, const QString& piece, bool anchor)
{
    if (!group)
        return;
    ThemePiece* created = getSkinDefinitionClass(themePieceName(piece), kFree, kFree, kFree, kFree);
    emptyGroup(group);
    if (anchor)
        created->setEdges(0, 0, 0, 0);
    group->addChild(created);
}

ThemePiece* SkinUtil::getIcon(const QString& elementName)
{
    return getSkinDefinitionClass(
        elementName + u'_' + WFControlModel::instance().currentTheme(), kFree, kFree, kFree, kFree);
}

ThemePiece* SkinUtil::addIcon(UIComponent* group, const QString& name, bool themed)
{
    const QString full = themed ? name + u'_' + WFControlModel::instance().currentTheme() : name;
    ThemePiece* created = getSkinDefinitionClass(full, kFree, kFree, kFree, kFree);
    if (group) {
        emptyGroup(group);
        group->addChild(created);
    }
    return created;
}

// A host's skin comes first; the object itself is tried only when it has no `WFBaseSkin`.
void SkinUtil::updateControlSkin(QGraphicsItem* object)
{
    // Called for every style that a control takes, mostly before it has a skin: a cast from the item to a class
    // that it is not costs a walk of its whole hierarchy, which the meta-object spares.
    QGraphicsObject* item = object ? object->toGraphicsObject() : nullptr;
    if (auto* host = qobject_cast<SkinnableComponent*>(item)) {
        if (auto* skin = qobject_cast<WFBaseSkin*>(host->skin())) {
            skin->updateSkin();
            return;
        }
    }
    if (auto* skin = qobject_cast<WFBaseSkin*>(item))
        skin->updateSkin();
}

void SkinUtil::updateControlIcon(QGraphicsItem* target, const QString& iconId)
{
    if (auto* icon = dynamic_cast<IconTarget*>(target))
        icon->setIcon(iconId);
}

void SkinUtil::updateSkinIcon(UISkin* skin)
{
    if (auto* iconSkin = dynamic_cast<IconSkin*>(skin))
        iconSkin->updateIcon();
}

// Names match by exact case: "Large" gives the fallback, while an empty name gives 16 whatever the
// fallback is.
int SkinUtil::getIconSize(const QString& sizeName, int fallback)
{
    if (sizeName.isEmpty() || sizeName == u"xsmall")
        return 16;
    if (sizeName == u"small")
        return 24;
    if (sizeName == u"medium")
        return 32;
    if (sizeName == u"large")
        return 48;
    return fallback;
}

void SkinUtil::setDisableAlpha(QGraphicsItem* target, const QString& state)
{
    if (target)
        target->setOpacity(state.toLower().contains(u"disable") ? 0.5 : 1);
}

// The part's position and size must be set beforehand. In a width of 100, a part at x 60 shows
// when 41 wide (101 <= 101) and hides when 42 wide.
bool SkinUtil::showWhereItFits(UIComponent* part, double width, double height)
{
    if (!part)
        return false;
    const bool fits = part->x() >= -1 && part->x() + part->width() <= width + 1 && part->y() >= -1
        && part->y() + part->height() <= height + 1;
    part->setVisible(fits);
    return fits;
}

void SkinUtil::disableMouse(UIComponent* target, bool enable)
{
    if (target)
        target->setTouchable(enable);
}
