/*
 * Switches a screen between editing and preview and carries out what a click in preview asks for.
 * In preview, `setMode` listens for control clicks; the action a click carries goes through
 * `runAction`, which checks the target screen where there is one and passes the request to the
 * host. The remaining methods show or hide comment markers, event icons, tooltips and markup on
 * the screen's controls. Without a host, actions and comment markers have no effect.
 */
#include "view/Page.h"

#include "base/StringUtils.h"
#include "components/BWDisplayUtils.h"
#include "controls/core/ControlAbilities.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "view/PageHost.h"
#include "view/ViewSupport.h"
#include "view/WFGroupControl.h"

using ViewSupport::controlOf;
using ViewSupport::host;

namespace {

const QString& kPreview = WFConstants::STR_APP_STATE_PREVIEW;

} // namespace

void Page::setMode(const QString& value)
{
    // Setting the current mode again does nothing, so the steps below run on a real change only.
    if (value == strMode)
        return;
    strMode = value;
    resetStates();
    if (hasGrid()) {
        if (value == kPreview) {
            removeChild(gridView);
            gridView = nullptr;
        } else {
            gridView->setVisible(WFControlModel::instance().isGridVisible);
        }
    }
    // An open scope is closed before the controls get the new mode, so the edited group is back in
    // its place and out of editing by then. Without a veil the call returns at once.
    if (boolPopupPage || value == kPreview)
        showModalBG(false);
    // `controlChildren` returns only views that have a control, so the result of `controlOf` needs
    // no null check here.
    for (UIComponent* view : ViewItems::controlChildren(holder))
        controlOf(view)->setMode(value);
    update();
    // The old listener goes first so that a click never runs its action twice; 0 stands for no
    // listener.
    if (clickListener) {
        removeEventListener(clickListener);
        clickListener = 0;
    }
    // A popup screen does not listen for clicks here. The popup flag holds for one change of mode
    // and is cleared below.
    if (!boolPopupPage && value == kPreview)
        clickListener
            = addEventListener(WFConstants::EVENT_CONTROL_CLICK, [this](UIEvent& event) { onControlClick(event); });
    boolPopupPage = false;
}

void Page::onControlClick(UIEvent& event)
{
    if (!event.data().canConvert<ActionClickData>())
        return;
    runAction(event.data().value<ActionClickData>());
}

// Turns a screen id into the index the host's preview calls take. An empty or unknown id, or the
// id of this very screen, gives false and a notification if there is a host; `index` is then left
// as it was.
bool Page::checkTarget(const QString& screenId, int& index) const
{
    PageHost* shell = host();
    const QList<XmlNode> targets = screenId.isEmpty() ? QList<XmlNode>() : DataHelper::instance().getPageByID(screenId);
    if (targets.isEmpty()) {
        if (shell)
            shell->addNewTip(AlertKeys::NO_LINK_SCREEN);
        return false;
    }
    if (page && screenId == page.attribute(u"id")) {
        if (shell)
            shell->addNewTip(AlertKeys::EVENT_CURRENT_SCREEN);
        return false;
    }
    // If several screens share the id, the first one counts.
    index = DataHelper::instance().getPageNumber(targets.first());
    return true;
}

// An action type that matches none of the branches is ignored. "lastViewedScreen" takes its target
// from the model and not from the action's value, and goes through the same check, so it too
// refuses the current screen.
void Page::runAction(const ActionClickData& action)
{
    PageHost* shell = host();
    int index = -1;
    if (action.actionType == u"navigateTo") {
        if (checkTarget(action.value, index) && shell)
            shell->showPreview(index);
    } else if (action.actionType == u"pagePopup") {
        if (checkTarget(action.value, index) && shell)
            shell->showPageAsPopup(index);
    } else if (action.actionType == u"lastViewedScreen") {
        if (checkTarget(WFControlModel::instance().strLastPageViewed, index) && shell)
            shell->showPreview(index);
    } else if (action.actionType == u"messageAlert") {
        if (shell)
            shell->showAlert(action.value, action.messageAlertTitle);
    } else if (action.actionType == u"openUrl") {
        QString address = action.value;
        // Only web addresses are opened as they stand; anything else is taken for a host name, which also
        // keeps "file:" and other schemes from reaching the browser.
        if (!address.startsWith(u"http://", Qt::CaseInsensitive)
            && !address.startsWith(u"https://", Qt::CaseInsensitive))
            address.prepend(u"http://"_qs);
        if (shell)
            shell->openUrl(address);
    }
}

void Page::showHideCommentsIcon(bool show)
{
    ViewSupport::showCommentMarkers(*this, ViewItems::controlChildren(holder), show);
}

void Page::showHideEventsIcon(bool show)
{
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        // The icon needs both the caller's wish and the indicator setting of the model.
        controlOf(view)->setIsEventIconVisible(show && WFControlModel::instance().isEventIndicator);
        if (auto* container = dynamic_cast<IContainerControl*>(view))
            container->setEventsIcon(show);
    }
}

void Page::showHideTooltips(bool show)
{
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        const XmlNode notes = ViewItems::elementOf(view).firstElement(u"notes");
        if (!notes)
            continue;
        // The text stays empty when hiding, which clears the view's tooltip. When showing, a
        // tooltip "Save" with the description "Stores the form" gives two lines, and either one
        // alone gives a single line without a break.
        QString tip;
        if (show) {
            tip = StringUtils::unescapeText(notes.attribute(u"tooltip"));
            const QString desc = StringUtils::unescapeText(notes.attribute(u"desc"));
            if (!desc.isEmpty())
                tip += (tip.isEmpty() ? QString() : u"\n"_qs) + desc;
        }
        view->setToolTip(BWDisplayUtils::plainToolTip(tip));
    }
}

// With `forced` the given value decides; otherwise it is ignored and the model's markup setting
// applies.
void Page::showHideMarkupComponents(bool forced, bool value)
{
    const bool visible = forced ? value : WFControlModel::instance().isMarkupVisible;
    ViewSupport::showMarkup(ViewItems::controlChildren(holder), visible);
}

void Page::setCommentsIcon(UIComponent* view, bool show)
{
    PageHost* shell = host();
    IWFControl* control = controlOf(view);
    if (!shell || !control)
        return;
    const QList<XmlNode> threads = shell->commentThreads();
    if (threads.isEmpty())
        return;
    // Stays empty unless a thread has the view's id and is not marked as deleted; the first such
    // thread wins.
    XmlNode thread;
    for (const XmlNode& candidate : threads) {
        if (candidate.attribute(u"id") == view->id() && candidate.attribute(u"action") != u"delete") {
            thread = candidate;
            break;
        }
    }
    // Earlier listeners are removed before one may be added, so repeated calls do not open the
    // same thread several times.
    view->removeEventListeners(WFControlEventConstants::EVENT_DISPLAY_COMMENT);
    if (show && thread && WFControlModel::instance().isCommentIndicator && strMode == kPreview) {
        control->setXmlComment(thread);
        // The host is looked up when the event arrives, since another may have been installed, or
        // none, by then.
        view->addEventListener(WFControlEventConstants::EVENT_DISPLAY_COMMENT, this, [](UIEvent& event) {
            if (PageHost* shell = host())
                shell->selectCommentThread(event.data().toString());
        });
        return;
    }
    control->setXmlComment({});
}
