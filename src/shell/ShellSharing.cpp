/*
 * Connects the sharing views to the application: it supplies their network functions, makes the
 * share screen on demand and decides what the Share command opens. The constructor has to run
 * before sharing is used, since it loads the settings and installs the contacts link, the request
 * function and the screen factory. From then on menu_Share leads either to showShare, which fills
 * the share screen, or to menu_Publish, which opens the options dialog.
 */
#include "shell/ShellSharing.h"

#include "base/ManageModel.h"
#include "components/CustomImageLoader.h"
#include "components/UserAlertsController.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "platform/Folders.h"
#include "shell/CreateLayout.h"
#include "shell/ScreenStack.h"
#include "storage/DataController.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/ValidateLogin.h"
#include "ui/share/DocShareView.h"
#include "ui/share/ShareConstants.h"
#include "ui/share/ShareOptions.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

/// The sharing panels' requests go through the application's request layer, one controller per request.
void postThroughDataController(const QString& url, const ShareForm& form, const ShareServer::Done& done)
{
    auto* request = DataController::forOneRequest();
    // The controller is the connection's context as well as the sender, so the connection ends
    // with it. deleteLater waits for the event loop, which keeps the controller alive while `done`
    // runs.
    QObject::connect(request, &DataController::result, request, [request, done](const RequestResult& record) {
        request->deleteLater();
        done(record);
    });
    // An empty form is sent as no form at all, not as a form without fields.
    request->send(url, form.isEmpty() ? std::nullopt : std::optional<FormFields>(form));
}

/// Avatars are plain picture downloads on the session's network access; a redirect may not leave the host.
void fetchAvatar(const QString& url, const std::function<void(const QByteArray& data, bool ok)>& done)
{
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(ServerNetwork::instance().timeoutMs);
    QNetworkReply* reply = ServerNetwork::instance().manager().get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
        reply->deleteLater();
        // The reply is still readable after deleteLater, which acts once control is back in the
        // event loop. On an error `done` gets empty data and false, never a partial picture.
        const bool ok = reply->error() == QNetworkReply::NoError;
        done(ok ? reply->readAll() : QByteArray(), ok);
    });
}

} // namespace

ShellSharing::ShellSharing(CreateLayout& layoutIn)
    : layout(layoutIn)
{
    ShareSettings::load(Folders::configFile());
    // The model receives the address of a member, so the destructor has to take it back before
    // that member goes.
    ManageModel::instance().setServerLink(&contactsLink);
    ShareServer::instance().post = postThroughDataController;
    // A fetch function that is already installed is kept, whereas the request function above is
    // replaced in any case.
    if (!AvatarFetch::instance().fetch)
        AvatarFetch::instance().fetch = fetchAvatar;
    layout.screens().setFactory(ScreenKind::Share, [this] {
        auto* view = new DocShareView;
        connect(view, &DocShareView::closeRequested, this, [this] { layout.removeShareView(); });
        return view;
    });
    // The contact list belongs to one account: never show it to the next.
    ValidateLogin& account = ValidateLogin::instance();
    connect(&account, &ValidateLogin::logoutSuccess, this, [] { ManageModel::instance().xmlContacts.reset(); });
    connect(&account, &ValidateLogin::loginSuccess, this, [] { ManageModel::instance().xmlContacts.reset(); });
}

ShellSharing::~ShellSharing()
{
    if (Services::exists())
        ManageModel::instance().setServerLink(nullptr);
}

DocShareView* ShellSharing::shareView() const
{
    return qobject_cast<DocShareView*>(layout.screens().screen(ScreenKind::Share));
}

void ShellSharing::showShare(const QString& docId, const QString& docName)
{
    layout.createShareView();
    DocShareView* view = shareView();
    if (!view)
        return;
    // The stack keeps a screen until it is removed, so this may be a view that served another
    // document; its extra options go before the new id and name are set.
    view->removeMoreOptions();
    view->setDocId(docId);
    view->setDocName(docName);
}

void ShellSharing::menu_Share()
{
    layout.operationComplete();
    if (!WFControlModel::instance().isDocOpen)
        return;
    const ManageModel& session = ManageModel::instance();
    // Ownership is tested before the network, so the connection tip below is for owners. Others go
    // to menu_Publish without force, where an empty id ends in a tip instead of the dialog.
    if (!DocPermissionEnforcer::instance().isOwner) {
        menu_Publish(session.strDocId);
        return;
    }
    if (!session.isNetStatus) {
        layout.hideProgressBar();
        UserAlertsController::instance().addNewTip(AlertKeys::NO_INTERNET_CONNECTION);
        return;
    }
    // The menu offers Share for online documents only, so the document has its server id.
    if (!session.strDocId.isEmpty())
        showShare(session.strDocId, session.validateDocName(session.strDocName));
}

void ShellSharing::menu_Publish(const QString& docId, bool force)
{
    // With force, the dialog opens even for an empty id and is given that empty id.
    if (docId.isEmpty() && !force) {
        layout.hideProgressBar();
        UserAlertsController::instance().addNewTip(AlertKeys::NOT_WEB_ENABLED_PUBLISH);
        return;
    }
    auto* dialog = new PopupShareOptions;
    dialog->setDocId(docId);
    layout.setPopup(dialog, ShareOptionsConstants::INT_POPUP_WIDTH, ShareOptionsConstants::INT_POPUP_HEIGHT);
}
