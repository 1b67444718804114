/*
 * Connects the screen controller to the server side: it hands the server client and the keyring to
 * the services that use them, and turns replies into screens, tips and callbacks. Steps that need
 * an account go through withAccount, which parks them in pending until signedIn runs them. The
 * version stamp starts with renderingStarted; screensBuilt and stampContentVersion may follow in
 * either order, with stampAwaited as their shared flag. Revision requests carry the id of the
 * document they were sent for, and their handlers compare it with the open document before they
 * change the counts.
 */
#include "shell/OnlineCommands.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/Services.h"
#include "base/TimeStamp.h"
#include "cloudhop/OAuthHelper.h"
#include "components/CustomAlert.h"
#include "components/UserAlertsController.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "shell/CreateLayout.h"
#include "storage/AIRWebConstants.h"
#include "storage/DataController.h"
#include "storage/ManageConstants.h"
#include "storage/ValidateLogin.h"
#include "ui/browser/DocListCommands.h"
#include "ui/props/Properties.h"
#include "ui/props/RevisionProperties.h"

#include <QApplication>
#include <QPointer>

// The services receive plain pointers to the keyring and the server client, which are members of
// this object, and the revision source is the object itself. A registration added here needs its
// counterpart in the destructor.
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

// Members are destroyed only after this body has run, so the pointers are withdrawn while the
// keyring and the server client still exist. A service that find does not return, or a controller
// that is already gone, is skipped. The revision source is uninstalled only while it is still this
// object, so a later one stays in place.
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

// The lambdas capture this, so the commands must not be called once this object is destroyed.
void OnlineCommands::fillDocListCommands(DocListCommands& commands)
{
    commands.accessWeb = [this] { return storage && storage->boolAccessWeb(); };
    commands.openWebFile = [this](const QString& docId) { openWebFile(docId); };
    commands.connectOnline = [this](std::function<void()> done) { connectOnline(std::move(done)); };
    commands.logoutUser = [this] { layout.logoutUser(); };
    commands.listOnlineDocuments = [this](DocumentListController& request, const QString& filter,
                                       const QString& sortType, std::function<void(const XmlNode&)> done) {
        // done runs after a failed listing too, once checkValidateResponse has seen the error, so
        // the caller must be ready for a node without documents.
        serverStorage->listDocuments(request, filter, sortType,
            [this, done = std::move(done)](const XmlNode& documents, const RequestResult& record) {
                if (!record.ok())
                    layout.checkValidateResponse(record.type, record.message);
                done(documents);
            });
    };
    commands.renameOnline = [this](const QString& docId, const QString& newName, std::function<void(bool)> done) {
        renameDocument(docId, newName, std::move(done));
    };
    commands.deleteOnline = [this](const QString& docId, std::function<void(bool)> done) {
        serverStorage->deleteDocument(docId, [this, done = std::move(done)](const RequestResult& record) {
            if (!record.ok())
                layout.checkValidateResponse(record.type, record.message);
            done(record.ok());
        });
    };
}

// Unlike deleteOnline, a refusal does not go to checkValidateResponse here: done gets false, and
// telling the user is left to the caller.
void OnlineCommands::renameDocument(const QString& docId, const QString& newName, std::function<void(bool)> done)
{
    serverStorage->renameDocument(
        docId, newName, [done = std::move(done)](const RequestResult& record) { done(record.ok()); });
}

// Turns the online switch on, repeats the start-up sequence and judges the outcome when
// applicationInitComplete arrives. done runs in every outcome: after a tip without the server,
// directly with a signed-in account, and right after the sign-in screen opens otherwise. It means
// that the attempt is over, not that it succeeded.
void OnlineCommands::connectOnline(std::function<void()> done)
{
    ManageModel& session = ManageModel::instance();
    session.isWebPlanEnabled = true;
    // The lambda has to cut its own connection, but the handle exists only once connect has
    // returned; the shared pointer lets it read the handle filled in later. Without the cut, each
    // later start-up run would call done again.
    auto listener = std::make_shared<QMetaObject::Connection>();
    auto ready = [this, listener, done = std::move(done)] {
        disconnect(*listener);
        ManageModel& state = ManageModel::instance();
        if (!state.isNetStatus || ValidateLogin::instance().isLoggedIn) {
            if (!state.isNetStatus)
                UserAlertsController::instance().addNewTip(AlertKeys::NO_INTERNET_CONNECTION);
            done();
            return;
        }
        // Reachable, and the stored account (if any) did not sign in: the user does.
        pending = [] { CreateLayout::instance().createDocListView(); };
        layout.createSignInView();
        done();
    };
    *listener = connect(storage, &AIRWebController::applicationInitComplete, this, std::move(ready));
    layout.initApplication();
}

// Only one step can wait: a second call before the sign-in replaces the first. Without the server
// nothing is parked, so next is dropped and the user has to start the action again.
void OnlineCommands::withAccount(std::function<void()> next)
{
    const ManageModel& session = ManageModel::instance();
    if (ValidateLogin::instance().isLoggedIn && session.isNetStatus) {
        next();
        return;
    }
    layout.hideProgressBar();
    if (!session.isNetStatus) {
        UserAlertsController::instance().addNewTip(AlertKeys::NO_INTERNET_CONNECTION);
        return;
    }
    pending = std::move(next);
    layout.createSignInView();
}

void OnlineCommands::signedIn()
{
    ManageModel::instance().isWebPlanEnabled = true;
    // pending is emptied before the step runs, so a step that calls withAccount again can park a
    // new one without losing it afterwards.
    if (std::function<void()> next = std::exchange(pending, {}))
        next();
}

void OnlineCommands::menu_SaveOnline()
{
    layout.operationComplete();
    ManageModel& session = ManageModel::instance();
    if (!session.isWebPlanEnabled) {
        // Offline by choice: the start-up sequence runs again with the switch on, and then the save is tried again.
        layout.removeInitApplicationEvents();
        session.isWebPlanEnabled = true;
        // A link left from an earlier press is cut first, otherwise one completed start-up would
        // run the slot twice. The new link is made before the progress bar gets the callback that
        // starts the sequence, so the completion finds its listener.
        disconnect(reconnected);
        reconnected = connect(storage, &AIRWebController::applicationInitComplete, this,
            &OnlineCommands::saveOnlineApplicationInitComplete);
        layout.showProgressBar(tr("Connecting to server..."), [this] { layout.initApplication(); });
        return;
    }
    if (!session.isNetStatus) {
        layout.hideProgressBar();
        UserAlertsController::instance().addNewTip(AlertKeys::NO_INTERNET_CONNECTION);
        return;
    }
    withAccount([this] { layout.commands().menu_SaveOnline(); });
}

// Second half of menu_SaveOnline, reached when the repeated start-up is over. With the server but
// no account, the switch goes off, withAccount parks the save and opens the sign-in screen, and
// signedIn turns the switch on again before it runs the save. After signInAbandoned the save is
// gone and the switch stays off.
void OnlineCommands::saveOnlineApplicationInitComplete()
{
    disconnect(reconnected);
    layout.hideProgressBar();
    ManageModel& session = ManageModel::instance();
    const bool signedInNow = ValidateLogin::instance().isLoggedIn;
    if (!session.isNetStatus) {
        // Without the server the switch stays on only for a signed-in account; otherwise the next
        // Save Online goes through the start-up sequence again.
        session.isWebPlanEnabled = signedInNow;
        UserAlertsController::instance().addNewTip(AlertKeys::NO_INTERNET_CONNECTION);
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    } else if (session.isWebPlanEnabled) {
        // Without an account the switch goes back off until the user signs in, which takes up the save again.
        if (!signedInNow)
            session.isWebPlanEnabled = false;
        withAccount([this] { layout.commands().menu_SaveOnline(); });
    }
    // Counterpart of removeInitApplicationEvents in menu_SaveOnline. It has to be reached on every
    // path, so no branch above may return early.
    layout.addInitApplicationEvents();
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
    // With context as the receiver, done is no longer called once context is destroyed.
    // deleteLater only schedules the deletion, so strResult can still be read on the next line.
    // done also runs after a failed request and has to check the record first.
    connect(request, &DataController::result, context, [request, done](const RequestResult& record) {
        request->deleteLater();
        done(record, QString::fromUtf8(request->strResult()));
    });
    request->send(ManageModel::instance().appBaseURL + AIRWebConstants::URL_GET_DOC_RESOURCE + query.text(),
        std::nullopt, DataController::ResultKind::String);
}

// The content version.

void OnlineCommands::renderingStarted()
{
    stampAwaited = true;
    builtContent = {};
    builtManifest = {};
}

void OnlineCommands::screensBuilt()
{
    // When everything was loaded already, the stamp ran during the build itself.
    if (!stampAwaited)
        return;
    const WFControlModel& model = WFControlModel::instance();
    builtContent = model.xmlContent ? model.xmlContent.deepCopy() : XmlNode();
    builtManifest = model.xmlDocManifest ? model.xmlDocManifest.deepCopy() : XmlNode();
}

// Acts at most once for each renderingStarted, because the first call clears stampAwaited. If
// screensBuilt came before, its snapshots are uploaded; if this call comes first, the live model
// is copied here and the later screensBuilt finds the flag off and keeps nothing. The snapshots
// are moved out before the checks, so an early return frees them as well.
void OnlineCommands::stampContentVersion()
{
    if (!std::exchange(stampAwaited, false))
        return;
    XmlNode content = std::exchange(builtContent, {});
    XmlNode manifest = std::exchange(builtManifest, {});
    WFControlModel& model = WFControlModel::instance();
    const QString version = QString::fromLatin1(Constants::STR_XML_BW_VERSION);
    if (!model.isWebEnabled || !ManageModel::instance().isNetStatus || !model.xmlContent
        || model.xmlContent.hasAttribute(u"version"))
        return;
    // The live content gets the version even for a reader, so the check above stops a second stamp
    // on the same content. A snapshot from screensBuilt is a separate copy and needs its own
    // attribute below.
    model.xmlContent.setAttribute(QStringLiteral("version"), version);
    // Someone who may only read never writes the server's copy.
    if (!layout.isEditPermission())
        return;
    if (!content) {
        // Completed while the views were being built: nothing can have been edited yet.
        content = model.xmlContent.deepCopy();
        manifest = model.xmlDocManifest ? model.xmlDocManifest.deepCopy() : XmlNode();
    }
    content.setAttribute(QStringLiteral("version"), version);
    QList<PackagePart> parts{PackagePart::ofXml(QStringLiteral("content.xml"), content)};
    if (manifest)
        parts.append(PackagePart::ofXml(QStringLiteral("META-INF/manifest.xml"), manifest));
    serverStorage->initDocumentGUIDSave(parts);
}

// Revision counts.

void OnlineCommands::getRevisionHistory()
{
    // Destroying the previous request also ends its connection, so an older answer cannot
    // overwrite the newer counts.
    revisionsRequest.reset();
    xmlRevisions.reset();
    const ManageModel& session = ManageModel::instance();
    if (!session.isNetStatus || !WFControlModel::instance().isWebEnabled || session.strDocId.isEmpty())
        return;
    const QString docId = session.strDocId;
    const ServerQuery query = ServerQuery()
                                  .add(QStringLiteral("docId"), docId)
                                  .add(QStringLiteral("fileName"), QStringLiteral("revisioncount.xml"))
                                  .add(QStringLiteral("relativePath"), QStringLiteral("revisions"))
                                  .add(QStringLiteral("v"), TimeStamp::getTimeStamp());
    revisionsRequest = std::make_unique<DataController>();
    connect(revisionsRequest.get(), &DataController::result, this,
        [this, docId](const RequestResult& record) { revisionsLoaded(record, docId); });
    revisionsRequest->send(session.appBaseURL + AIRWebConstants::URL_GET_DOC_RESOURCE + query.text());
}

void OnlineCommands::revisionsLoaded(const RequestResult& record, const QString& docId)
{
    // This runs inside the request's own result signal. The object is therefore released and
    // deleted later from the event loop; a plain reset would destroy the sender while it is still
    // emitting.
    revisionsRequest.release()->deleteLater();
    // The answer of a document that has closed since belongs to nobody.
    if (docId != ManageModel::instance().strDocId || !WFControlModel::instance().isDocOpen)
        return;
    xmlRevisions.reset();
    if (record.ok() && record.xmlResult) {
        // An answer without elements leaves the counts unset, just as a failed request does, and
        // purgeRevisionHistory shows its PURGE_REVISIONS_EMPTY alert in both cases.
        const QList<XmlNode> counts = record.xmlResult.elements();
        if (!counts.isEmpty())
            xmlRevisions = counts;
    }
    showRevisionCounts(xmlRevisions);
}

// With both requests destroyed, neither revisionsLoaded nor revisionsPurged can run for the closed
// document.
void OnlineCommands::clearRevisionCounts()
{
    revisionsRequest.reset();
    purgeRequest.reset();
    xmlRevisions.reset();
    showRevisionCounts(xmlRevisions);
}

void OnlineCommands::showRevisionCounts(const std::optional<QList<XmlNode>>& counts)
{
    Properties* panel = Properties::instance();
    if (auto* section = panel ? qobject_cast<RevisionProperties*>(panel->section(Properties::Slot::Revision)) : nullptr)
        section->setRevisionCounts(counts);
    if (panel)
        panel->updateRevisions();
}

void OnlineCommands::purgeRevisionHistory()
{
    layout.operationComplete();
    const WFModel& texts = WFModel::instance();
    if (!xmlRevisions || xmlRevisions->isEmpty()) {
        const QString key = AlertKeys::PURGE_REVISIONS_EMPTY;
        CustomAlert::show(texts.alertMessage(key), texts.alertTitle(key), CustomAlert::OK, layout.appStage());
        return;
    }
    const QString key = AlertKeys::PURGE_REVISIONS;
    CustomAlert::show(texts.alertMessage(key), texts.alertTitle(key), CustomAlert::YES | CustomAlert::NO,
        layout.appStage(), [this](int detail) {
            if (detail != CustomAlert::YES)
                return;
            const ManageModel& session = ManageModel::instance();
            // Read when the user confirms and carried along, so that revisionsPurged can tell
            // whether that document is still the open one.
            const QString docId = session.strDocId;
            layout.showProgressBar(tr("Deleting Revisions..."));
            const ServerQuery query
                = ServerQuery().add(QStringLiteral("docId"), docId).add(QStringLiteral("v"), TimeStamp::getTimeStamp());
            purgeRequest = std::make_unique<DataController>();
            connect(purgeRequest.get(), &DataController::result, this,
                [this, docId](const RequestResult& record) { revisionsPurged(record, docId); });
            purgeRequest->send(session.appBaseURL + ManageConstants::STR_URL_PURGE_DOC_REVISIONS + query.text());
        });
}

void OnlineCommands::revisionsPurged(const RequestResult& record, const QString& docId)
{
    purgeRequest.release()->deleteLater();
    layout.hideProgressBar();
    if (!record.ok()) {
        // The history is still on the server, so the counts still say what it holds.
        if (!layout.checkValidateResponse(record.type, record.message))
            layout.showUserAlert(AlertKeys::SERVER_FAILURE, {});
        return;
    }
    // The purge succeeded, but the counts held now belong to another document and must stay.
    if (docId != ManageModel::instance().strDocId)
        return;
    xmlRevisions.reset();
    showRevisionCounts(xmlRevisions);
}
