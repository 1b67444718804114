/*
 * Carries member ids from an instance's old element to its rebuilt one, and carries edits from one
 * instance through the master source to the others. The id transfer takes two walks: one fills a
 * table from member key to id, the other writes those ids into the rebuilt tree. A push finds the
 * instance around a view, updates the source first and only then has the other instances rebuild,
 * since they read that source.
 */
#include "view/MasterLinks.h"

#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "view/MasterComponent.h"
#include "view/Page.h"

#include <QHash>

namespace MasterLinks {

namespace {

// Descends through elements without a key too, so a pane or holder in between does not hide the
// members below it. The node passed in is not entered in the table, only its descendants: a member
// with key `m1` and id `7` gives `m1` -> `7`.
void collectIds(const XmlNode& node, QHash<QString, QString>& ids)
{
    for (const XmlNode& child : node.elements()) {
        const QString key = child.attribute(u"masterchildid");
        if (!key.isEmpty() && child.hasAttribute(u"id"))
            ids.insert(key, child.attribute(u"id"));
        collectIds(child, ids);
    }
}

void applyIds(const XmlNode& node, const QHash<QString, QString>& ids)
{
    for (XmlNode child : node.elements()) {
        const auto found = ids.constFind(child.attribute(u"masterchildid"));
        // A member the old instance did not have finds no entry and keeps the id the rebuild gave
        // it.
        if (found != ids.cend() && !child.attribute(u"masterchildid").isEmpty())
            child.setAttribute(u"id"_qs, *found);
        applyIds(child, ids);
    }
}

Page* pageOf(UIComponent* view)
{
    for (QGraphicsItem* item = view; item; item = item->parentItem()) {
        if (auto* page = qobject_cast<Page*>(item->toGraphicsObject()))
            return page;
    }
    return nullptr;
}

} // namespace

void matchMemberIds(const XmlNode& rebuilt, const XmlNode& instance)
{
    if (!rebuilt || !instance)
        return;
    // Member keys are unique within a source, so one table serves every depth and every kind of holder.
    QHash<QString, QString> ids;
    collectIds(instance, ids);
    applyIds(rebuilt, ids);
}

UIComponent* enclosingInstance(UIComponent* view)
{
    for (QGraphicsItem* item = view; item; item = item->parentItem()) {
        QGraphicsObject* object = item->toGraphicsObject();
        // Plain graphics items are no objects and cannot be cast; the climb goes on through their
        // parents.
        if (!object)
            continue;
        if (qobject_cast<Page*>(object))
            return nullptr;
        // Climbing from the inside out, the innermost instance wins when instances are nested.
        if (auto* master = qobject_cast<MasterComponent*>(object))
            return master;
    }
    return nullptr;
}

void pushMasterChanges(UIComponent* view)
{
    auto* instance = qobject_cast<MasterComponent*>(enclosingInstance(view));
    if (!instance || !instance->xmlData())
        return;
    const QString masterId = instance->xmlData().attribute(u"masterid");
    DataHelper::instance().updateMasterComponentSource(instance->xmlData());
    QList<Page*> pages;
    for (const ScreenViewPtr& screen : WFControlModel::instance().acPages) {
        if (auto* page = dynamic_cast<Page*>(screen.get()))
            pages.append(page);
    }
    // The instance may stand on a page that the model's list does not hold. Its page joins the
    // list once, so the other instances there are rebuilt too.
    if (Page* own = pageOf(instance); own && !pages.contains(own))
        pages.append(own);
    // The pushed instance already shows what its source now holds; rebuilding it would close its scopes.
    for (Page* page : pages) {
        for (UIComponent* other : page->getMasterChildrenByID(masterId)) {
            if (auto* master = qobject_cast<MasterComponent*>(other); master && master != instance)
                master->updateMasterReference();
        }
    }
}

void pushOpenScopes()
{
    QList<Page*> pages;
    for (const ScreenViewPtr& screen : WFControlModel::instance().acPages) {
        if (auto* page = dynamic_cast<Page*>(screen.get()))
            pages.append(page);
    }
    for (Page* page : pages) {
        // With a group open inside an open instance, the walk ends at the group, and the push
        // climbs from there to the nearest instance.
        WFGroupControl* deepest = page->uiGroupEditor();
        while (deepest && deepest->childBeingEdited())
            deepest = deepest->childBeingEdited();
        if (deepest)
            pushMasterChanges(deepest);
    }
}

} // namespace MasterLinks
