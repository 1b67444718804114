#include "editor/EditorOperations.h"

#include "base/Numbers.h"
#include "controls/containers/NestedViews.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/IWFControl.h"
#include "controls/core/WFBase.h"
#include "editor/Editor.h"
#include "editor/transform/TransformTool.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/ControlTree.h"
#include "skinning/SkinUtil.h"
#include "view/IWFControlHost.h"
#include "view/MasterLinks.h"
#include "view/Page.h"
#include "view/WFGroupControl.h"

#include <algorithm>
#include <utility>

namespace {

Page* pageAt(int index)
{
    return dynamic_cast<Page*>(DataHelper::instance().getPageInstance(index));
}

/// The control with that id below the screen's element, at any depth.
XmlNode findElement(const XmlNode& page, const QString& id)
{
    return ControlTree::findControl(page, id);
}

/// The element with that id at any depth below `owner` (a group's or master instance's members), whatever its name.
XmlNode elementBelow(const XmlNode& owner, const QString& id)
{
    for (const XmlNode& child : owner.elements()) {
        if (child.attribute(u"id") == id)
            return child;
        if (const XmlNode found = elementBelow(child, id))
            return found;
    }
    return {};
}

double number(const XmlNode& transform, QStringView name)
{
    return Numbers::parse(transform.attribute(name));
}

/// Works out again where the nested controls of the containers among the views stand on the screen
/// (`actualX`, `actualY`), through groups and nested containers: the frame and the comments read them.
void placeNestedControls(const QList<UIComponent*>& views)
{
    for (UIComponent* view : views) {
        if (auto* group = qobject_cast<WFGroupControl*>(view)) {
            placeNestedControls(group->getGroupChildren());
        } else if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            const XmlNode element = ViewItems::elementOf(view);
            NestedViews::placeOutside(element);
            container->setActualXY(element);
        }
    }
}

/// Places the members of a group or master instance at their offsets in it.
void placeMembers(WFGroupControl* group)
{
    for (UIComponent* member : group->getGroupChildren()) {
        const XmlNode transform = ViewItems::elementOf(member).firstElement(u"transform");
        if (transform)
            member->setPos(number(transform, u"xgroup"), number(transform, u"ygroup"));
    }
}

} // namespace

EditorOperationCanvas::EditorOperationCanvas(Editor& editorIn)
    : editor(editorIn)
{
}

void EditorOperationCanvas::showScreen(int index, bool force, bool fade)
{
    editor.changeViewPage(index, std::nullopt, force, fade);
}

void EditorOperationCanvas::select(const QStringList& ids)
{
    auto* page = dynamic_cast<Page*>(editor.pageView());
    if (!page) {
        editor.showTransformTool({});
        return;
    }
    // A control inside a group or master instance that is not open for editing cannot be selected by a tap,
    // and dragging it would edit a scope that is not open: an undo or redo of an edit made inside a scope
    // since closed selects what holds the control at the open level, as a tap there would.
    const QString scope = editor.strNestedScopeID();
    QStringList shown;
    for (const QString& id : ids) {
        XmlNode element = ControlTree::findControl(page->dataProvider(), id);
        for (XmlNode group = ControlTree::enclosingGroup(element); group && group.attribute(u"id") != scope;
             group = ControlTree::enclosingGroup(element)) {
            element = group;
        }
        const QString picked = element ? element.attribute(u"id") : id;
        if (!shown.contains(picked))
            shown.append(picked);
    }
    editor.showTransformTool(page->getChildrenByID(shown));
}

void EditorOperationCanvas::controlsChanged(int screenIndex, const ControlChanges& changes)
{
    Page* page = pageAt(screenIndex);
    if (!page)
        return;
    // The views go before anything else, so that no stale view stays selected or looked up. What was
    // selected on the shown screen is selected again afterwards, unless it went: an edit that leaves the
    // selection alone must not make the frame vanish.
    const QStringList selected = page == editor.pageView() ? editor.transformTool().targetsID() : QStringList();
    editor.transformTool().setTargets({});
    // A group or master instance open for editing that goes takes its scopes with it: its overlay would
    // otherwise stay over the screen with nothing left to close it.
    if (page == editor.pageView()) {
        const QStringList scopes = editor.openScopes();
        const bool scopeRemoved = std::any_of(
            changes.removed.begin(), changes.removed.end(), [&](const QString& id) { return scopes.contains(id); });
        if (scopeRemoved)
            editor.updateScope({});
    }
    pendingPushes.clear();
    for (const QString& id : changes.removed) {
        UIComponent* view = page->getChildByID(id);
        if (!view)
            continue;
        notePush(view);
        page->removeControlEvents(view);
        if (IWFControl* control = dynamic_cast<IWFControl*>(view))
            control->removeAllItems();
        if (UIComponent* parent = view->parentComponent())
            parent->removeChild(view);
        view->deleteLater();
    }
    const XmlNode pageElement = page->dataProvider();
    for (const QString& id : changes.added)
        addView(*page, findElement(pageElement, id));
    if (!changes.added.isEmpty()) {
        // New views follow the markup switch, unless a new annotation makes every annotation visible.
        page->showHideMarkupComponents();
        if (page == editor.pageView()) {
            for (const QString& id : changes.added)
                editor.validateMarkups(page->getChildByID(id));
        }
    }
    for (const QString& id : changes.changed)
        rebindView(*page, findElement(pageElement, id));
    if (changes.reordered)
        ViewItems::restackByElements(page->uiControlsContainer());
    page->validateNow();
    placeNestedControls(ViewItems::controlChildren(page->uiControlsContainer()));
    for (const QStringList* ids : {&changes.added, &changes.changed}) {
        for (const QString& id : *ids)
            notePush(page->getChildByID(id));
    }
    if (selected.isEmpty() || page != editor.pageView())
        return;
    const QList<UIComponent*> kept = page->getChildrenByID(selected);
    // A collaborator who deleted a selected control makes the selection smaller: everything that shows it
    // follows, as after any change of the selection.
    if (OperationServices::instance().replaying && kept.size() < selected.size())
        editor.showTransformTool(kept);
    else
        editor.transformTool().setTargets(kept);
}

void EditorOperationCanvas::addView(Page& page, const XmlNode& element)
{
    if (!element || page.getChildByID(element.attribute(u"id")))
        return;
    const XmlNode list = element.parent();
    const XmlNode owner = list ? list.parent() : XmlNode();
    if (WFControlModel::isParentContainer(element)) {
        page.createInnerControl(element, ContainerInsertData{element.attribute(u"parentID"), -1, false});
    } else if (owner && owner.name() != u"page" && owner.hasAttribute(u"id")) {
        page.createControl(element, false, -1, owner.attribute(u"id"));
    } else {
        page.createControl(element);
    }
}

void EditorOperationCanvas::rebindView(Page& page, const XmlNode& element)
{
    if (!element)
        return;
    UIComponent* view = page.getChildByID(element.attribute(u"id"));
    if (!view)
        return;
    bindElement(view, element);
    const XmlNode transform = element.firstElement(u"transform");
    const bool member = dynamic_cast<WFGroupControl*>(view->parentItem()) != nullptr;
    if (member)
        view->setPos(number(transform, u"xgroup"), number(transform, u"ygroup"));
    else
        view->setPos(number(transform, u"x"), number(transform, u"y"));
    if (auto* group = qobject_cast<WFGroupControl*>(view))
        placeMembers(group);
    // The groups around a changed member have fitted themselves to their members: they move and resize, and
    // their members' offsets change with them.
    for (QGraphicsItem* item = view->parentItem(); item; item = item->parentItem()) {
        auto* outer = qobject_cast<WFGroupControl*>(item->toGraphicsObject());
        if (!outer)
            break;
        const XmlNode frame = outer->xmlTransform();
        if (!frame)
            break;
        outer->setSize(number(frame, u"width"), number(frame, u"height"));
        if (dynamic_cast<WFGroupControl*>(outer->parentItem()))
            outer->setPos(number(frame, u"xgroup"), number(frame, u"ygroup"));
        else
            outer->setPos(number(frame, u"x"), number(frame, u"y"));
        placeMembers(outer);
    }
}

void EditorOperationCanvas::bindElement(UIComponent* view, const XmlNode& element)
{
    const XmlNode transform = element.firstElement(u"transform");
    view->setSize(number(transform, u"width"), number(transform, u"height"));
    if (auto* group = qobject_cast<WFGroupControl*>(view)) {
        group->updateSourceData(element);
        // An edit of a group or master instance rewrites its members' elements too (a resize scales them, a style
        // reaches them all) while naming only the group: each member reads its element again, as a view made from
        // the saved document would.
        for (UIComponent* memberView : group->getGroupChildren()) {
            const XmlNode own = elementBelow(element, memberView->id());
            if (!own)
                continue;
            bindElement(memberView, own);
            const XmlNode offset = own.firstElement(u"transform");
            memberView->setPos(number(offset, u"xgroup"), number(offset, u"ygroup"));
        }
    } else if (IWFControl* control = dynamic_cast<IWFControl*>(view)) {
        control->setXmlData(element);
        // Binding reads the stored styles again; the theme's colours go back over them, as when the view was made.
        if (auto* themed = dynamic_cast<WFBase*>(view))
            SkinUtil::applyTheme(themed);
    }
}

void EditorOperationCanvas::screenChanged(int screenIndex)
{
    if (Page* page = pageAt(screenIndex))
        page->setDataProvider(page->dataProvider());
}

ScreenViewPtr EditorOperationCanvas::createScreenView(const XmlNode& pageElement)
{
    auto* page = new Page();
    page->setDataProvider(pageElement);
    return ScreenViewPtr(page);
}

void EditorOperationCanvas::releaseScreen(ScreenView* view)
{
    if (dynamic_cast<UIComponent*>(view) == editor.pageView())
        editor.changeViewPage(-1, std::nullopt, true);
}

void EditorOperationCanvas::screensChanged()
{
    editor.host().screensChanged();
}

void EditorOperationCanvas::operationComplete(bool release)
{
    // An operation that pushes nothing of its own (a master's own update) leaves nothing for the next one.
    pendingPushes.clear();
    editor.host().operationComplete(release);
}

void EditorOperationCanvas::notePush(UIComponent* view)
{
    // Only an edit among an instance's members changes what its master holds; the instance's own place does not.
    UIComponent* instance = view ? MasterLinks::enclosingInstance(view->parentComponent()) : nullptr;
    if (instance && !pendingPushes.contains(instance))
        pendingPushes.append(instance);
}

void EditorOperationCanvas::pushOpenScopes()
{
    MasterLinks::pushOpenScopes();
    // An undo, redo or replay inside an instance whose scope is closed reaches its master as well; the open
    // scopes were pushed just now.
    const QStringList open = editor.openScopes();
    for (const QPointer<UIComponent>& instance : std::exchange(pendingPushes, {})) {
        if (instance && !open.contains(instance->id()))
            MasterLinks::pushMasterChanges(instance);
    }
}

void EditorOperationCanvas::replayed()
{
    QList<UIComponent*> targets = editor.getSelectedAssets();
    if (targets.isEmpty() && editor.pageView())
        targets.append(editor.pageView());
    editor.host().refreshProperties(targets);
}

void EditorOperationCanvas::notify(const QString& alertKey)
{
    editor.host().addNewTip(alertKey);
}

void EditorOperationCanvas::closeCommentsPanel()
{
    editor.host().closeCommentsPanel();
}

void EditorOperationCanvas::refreshLockStatus()
{
    editor.host().updateLockStatus();
}

void EditorOperationCanvas::mastersChanged()
{
    editor.host().updateMasterComponents();
}
