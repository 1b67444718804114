#include "shell/OnlineCommands.h"

#include "base/ManageModel.h"
#include "base/Services.h"
#include "base/TimeStamp.h"
#include "cloudhop/OAuthHelper.h"
#include "components/UserAlertsController.h"
#include "model/WFControlModel.h"
#include "shell/CreateLayout.h"
#include "storage/AIRWebConstants.h"
#include "storage/DataController.h"
#include "storage/ValidateLogin.h"
#include "ui/browser/DocListCommands.h"

#include <QPointer>

OnlineCommands::OnlineCommands(CreateLayout& owner, AIRWebController& controller, QObject* parent)
    : QObject(parent)
    , layout(owner)
    , storage(&controller)
    , serverStorage(std::make_unique<ServerStorage>(controller))
{
    ValidateLogin::instance().setCredentialStore(&keyring);
    // The cloud services' tokens are kept in the same keyring as the account's password.
    OAuthHelper::instance().setCredentialStore(&keyring);
    controller.setOnlineStorage(serverStorage.get());
    RevisionSources::instance().install(this);
}

OnlineCommands::~OnlineCommands()
{
    Services& services = Services::current();
    if (RevisionSources* sources = services.find<RevisionSources>(); sources && sources->source() == this)
        sources->install(nullptr);
    if (storage)
        storage->setOnlineStorage(nullptr);
    if (ValidateLogin* account = services.find<ValidateLogin>())
        account->setCredentialStore(nullptr);
    if (OAuthHelper* tokens = services.find<OAuthHelper>())
        tokens->setCredentialStore(nullptr);
}

void OnlineCommands::fillDocListCommands(DocListCommands& commands)
{
    commands.accessWeb = [this] { return storage && storage->boolAccessWeb(); };
    commands.openWebFile = [this](const QString& docId) { openWebFile(docId); };
    commands.connectOnline = [this](std::function<void()> done) { connectOnline(std::move(done)); };
    commands.logoutUser = [this] { layout.logoutUser(); };
    commands.listOnlineDocuments
        = [this](const QString& filter, const QString& sortType, std::function<void(const XmlNode&)> done) {
              serverStorage->listDocuments(
                  filter, sortType, [this, done](const XmlNode& documents, const RequestResult& record) {
                      if (!record.ok())
                          layout.checkValidateResponse(record.type, record.message);
                      done(documents);
                  });
          };
    commands.renameOnline = [this](const QString& docId, const QString& newName, std::function<void(bool)> done) {
        serverStorage->renameDocument(docId, newName, [done](const RequestResult& record) { done(record.ok()); });
    };
    commands.deleteOnline = [this](const QString& docId, std::function<void(bool)> done) {
        serverStorage->deleteDocument(docId, [this, done](const RequestResult& record) {
            if (!record.ok())
                layout.checkValidateResponse(record.type, record.message);
            done(record.ok());
        });
    };
}

void OnlineCommands::connectOnline(std::function<void()> done)
{
    ManageModel& session = ManageModel::instance();
    session.isWebPlanEnabled = true;
    auto listener = std::make_shared<QMetaObject::Connection>();
    *listener = connect(storage, &AIRWebController::applicationInitComplete, this, [this, listener, done] {
        disconnect(*listener);
        ManageModel& state = ManageModel::instance();
        if (!state.isNetStatus || ValidateLogin::instance().isLoggedIn) {
            if (!state.isNetStatus)
                UserAlertsController::instance().addNewTip(QStringLiteral("nointernetconnection"));
            done();
            return;
        }
        // Reachable, and the stored account (if any) did not sign in: the user does.
        pending = [] { CreateLayout::instance().createDocListView(); };
        layout.createSignInView();
        done();
    });
    layout.initApplication();
}

void OnlineCommands::withAccount(std::function<void()> next)
{
    const ManageModel& session = ManageModel::instance();
    if (ValidateLogin::instance().isLoggedIn && session.isNetStatus) {
        next();
        return;
    }
    layout.hideProgressBar();
    if (!session.isNetStatus) {
        // The switch may be off, so the server was never asked; ask now before giving up.
        serverStorage->probeOnce([this, next](bool reachable) {
            if (!reachable) {
                UserAlertsController::instance().addNewTip(QStringLiteral("connectionfailureonlinesave"));
                return;
            }
            ManageModel::instance().isNetStatus = true;
            serverStorage->requestAppInfo([this, next] { withAccount(next); });
        });
        return;
    }
    pending = std::move(next);
    layout.createSignInView();
}

void OnlineCommands::signedIn()
{
    ManageModel::instance().isWebPlanEnabled = true;
    if (std::function<void()> next = std::exchange(pending, {}))
        next();
}

void OnlineCommands::menu_SaveOnline()
{
    layout.operationComplete();
    withAccount([this] { layout.commands().menu_SaveOnline(); });
}

void OnlineCommands::openWebFile(const QString& docId)
{
    DocumentCommands& documents = layout.commands();
    documents.isNewDoc = false;
    documents.operationComplete();
    if (!storage) {
        layout.hideProgressBar();
        return;
    }
    documents.addOpenDocEvents();
    storage->initOpenFile(docId, false, {}, {});
}

void OnlineCommands::fetchRevisions(
    const QString& pageId, QObject* context, std::function<void(const RequestResult& result, const QString& text)> done)
{
    const ServerQuery query = ServerQuery()
                                  .add(QStringLiteral("docId"), ManageModel::instance().strDocId)
                                  .add(QStringLiteral("fileName"), pageId + QStringLiteral(".xml"))
                                  .add(QStringLiteral("relativePath"), QStringLiteral("revisions"))
                                  .add(QStringLiteral("v"), TimeStamp::getTimeStamp());
    auto* request = new DataController(context);
    connect(request, &DataController::result, context, [request, done](const RequestResult& record) {
        request->deleteLater();
        done(record, QString::fromUtf8(request->strResult()));
    });
    request->send(ManageModel::instance().appBaseURL + AIRWebConstants::URL_GET_DOC_RESOURCE + query.text(),
        std::nullopt, DataController::ResultKind::String);
}
