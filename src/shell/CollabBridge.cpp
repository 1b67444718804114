#include "shell/CollabBridge.h"

#include "base/ManageModel.h"
#include "components/UserAlertsController.h"
#include "editor/Editor.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "shell/CreateLayout.h"
#include "shell/EditorBridge.h"
#include "shell/OnlineCommands.h"
#include "shell/ShellPreview.h"
#include "storage/AIRWebConstants.h"
#include "storage/DataController.h"
#include "storage/DocPermissionEnforcer.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/share/ShareConstants.h"

ShellCollabHost::ShellCollabHost(ShellPreview& previews)
    : previews(previews)
{
    // The sharing settings are read by now; the public account is one of them.
    DocCollabrations::instance().strPublicUserId = ShareConstants::STR_USER_PUBLIC_ID;
    CommentsToolBar::instance().setPublicUserId(ShareConstants::STR_USER_PUBLIC_ID);
}

void ShellCollabHost::collaboratePreview(int intPageNumber, int intCount)
{
    previews.collaboratePreview(intPageNumber, intCount);
}

void ShellCollabHost::removePreview()
{
    if (previews.isPreviewMode())
        previews.removePreview();
}

void ShellCollabHost::collabratePreviewAnnotations(const QCborMap&) { }

void ShellCollabHost::collabratePreviewAnnotationEraser() { }

void ShellCollabHost::sendPreviewNavigation() { }

void ShellCollabHost::editRightWithdrawn()
{
    DocPermissionEnforcer& rights = DocPermissionEnforcer::instance();
    if (!WFControlModel::instance().isDocOpen || !rights.isEdit)
        return;
    rights.isEdit = false;
    Editor::instance().clearSelection();
    CreateLayout::instance().enforcePermissions();
    UserAlertsController::instance().addNewTip(AlertKeys::EDIT_RIGHT_WITHDRAWN);
}

void ShellCollabHost::sessionEnded()
{
    CreateLayout::instance().sessionEnded();
}

namespace CollabHooks {

namespace {

bool isOnlineWithNetwork()
{
    return WFControlModel::instance().isWebEnabled && ManageModel::instance().isNetStatus;
}

void join()
{
    DocCollabrations& collab = DocCollabrations::instance();
    collab.startBlazeDS();
    collab.sendDocOpen();
}

} // namespace

void documentRenderingComplete()
{
    if (!isOnlineWithNetwork())
        return;
    join();
    const ManageModel& session = ManageModel::instance();
    // The notice is posted for the server's own records; its reply is not awaited.
    auto* notice = DataController::forOneRequest();
    QObject::connect(notice, &DataController::result, notice, &QObject::deleteLater);
    notice->send(session.appBaseURL + AIRWebConstants::URL_DOCALERT,
        FormFields{{QStringLiteral("docId"), session.strDocId}, {QStringLiteral("action"), QStringLiteral("DocOpen")},
            {QStringLiteral("via"), QStringLiteral("3")}});
}

void documentSaved()
{
    // A document saved online for the first time was drawn while it had no id, so nothing has subscribed to its
    // messages yet: its owner would neither see nor reach the people it is shared with.
    if (isOnlineWithNetwork() && DocCollabrations::instance().connectedDocId() != ManageModel::instance().strDocId)
        join();
}

void signedIn()
{
    // The connection speaks for the session it was opened with, which the server no longer knows once it has
    // asked for a new sign-in.
    if (WFControlModel::instance().isDocOpen && isOnlineWithNetwork())
        join();
}

void collaborateDocClose()
{
    if (WFControlModel::instance().isDocOpen)
        DocCollabrations::instance().sendDocClose();
}

} // namespace CollabHooks

void ShellEditorHost::documentRenderingComplete()
{
    OnlineCommands* online = CreateLayout::instance().online();
    if (online)
        online->stampContentVersion();
    CollabHooks::documentRenderingComplete();
    if (online && WFControlModel::instance().isWebEnabled && ManageModel::instance().isNetStatus)
        online->getRevisionHistory();
}
