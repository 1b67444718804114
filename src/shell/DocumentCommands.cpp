/*
 * Carries document commands between the layout, the storage controller, the document model and the
 * editor. An open first connects its listeners, then lets storage work; the result comes back to
 * documentXMLLoaded(), which clears the old document and hands over to startDocumentRender() and
 * showEditorView(). Commands that would lose changes pass through saveCheck(), which keeps the
 * continuations in `alertYes` and `alertNo` until the prompt is answered. `isNewDoc` is shared by
 * these steps and is cleared by operationComplete(), so it has to be set after that call and read
 * before the next one.
 */
#include "shell/DocumentCommands.h"

#include "base/ManageModel.h"
#include "components/BusyOverlay.h"
#include "components/CustomAlert.h"
#include "editor/Editor.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/UndoRedoManager.h"
#include "shell/CollabBridge.h"
#include "shell/CreateLayout.h"
#include "shell/DocumentImport.h"
#include "shell/OnlineCommands.h"
#include "shell/PlandraAndroid.h"
#include "storage/AIRWebController.h"
#include "storage/StorageCommands.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/workspace/NormalView.h"

#include <QTimer>

DocumentCommands::DocumentCommands(QObject* parent)
    : QObject(parent)
    , importing(std::make_unique<DocumentImport>(*this))
{
}

// Defined here because the unique_ptr members need the complete types of StorageCommands and
// DocumentImport to delete them.
DocumentCommands::~DocumentCommands() = default;

void DocumentCommands::setStorage(AIRWebController* controller)
{
    if (storage == controller)
        return;
    // The open listeners belong to the previous controller and would otherwise still deliver its
    // results.
    removeOpenDocEvents();
    storage = controller;
    importing->setStorage(controller);
    // Destroying the old StorageCommands also ends the connections made from it below, so a new
    // controller starts with one fresh set.
    saving.reset();
    if (!controller)
        return;
    saving = std::make_unique<StorageCommands>(*controller);
    // A file handed over while a document is open waits for the work under way (a save, an open) and then
    // for the unsaved-changes prompt.
    controller->setInvocationGate([this](std::function<void()> proceed) {
        whenAtRest([this, proceed = std::move(proceed)] { openHandedOverFile(proceed); });
    });
    saving->setTitleName([] {
        NormalView* workspace = NormalView::instance();
        return workspace ? workspace->getDocName() : QString();
    });
    CreateLayout& layout = CreateLayout::instance();
    StorageCommands* commands = saving.get();
    connect(commands, &StorageCommands::nameRequested, this, [&layout, commands](const QString& title) {
        // The name editor's answer goes straight back to the save that asked; an empty optional is
        // passed on as it is.
        layout.showNameEditor(title, {}, {}, true,
            [commands](const std::optional<QString>& text) { commands->saveDocNameEnteredHandler(text); });
    });
    connect(commands, &StorageCommands::busyRequested, this,
        [&layout](
            const QString& message, const std::function<void()>& task) { layout.showProgressBar(message, task); });
    connect(commands, &StorageCommands::hideBusy, this, [&layout] { layout.hideProgressBar(); });
    connect(commands, &StorageCommands::userAlert, this,
        [&layout](const QString& key, const QString& message) { layout.showUserAlert(key, message); });
    connect(commands, &StorageCommands::saveSucceeded, this, [&layout] {
        layout.enforcePermissions();
        layout.updateDocName();
        if (OnlineCommands* online = layout.online())
            online->getRevisionHistory();
        CollabHooks::documentSaved();
    });
    connect(commands, &StorageCommands::saveRefused, this, [&layout](const RequestResult& failure) {
        // The general message appears only when checkValidateResponse() reports that it did not
        // deal with the failure itself.
        if (!layout.checkValidateResponse(failure.type, failure.message))
            layout.showUserAlert(QStringLiteral("Save"), QStringLiteral("Save failed"));
    });
}

void DocumentCommands::openHandedOverFile(const std::function<void()>& proceed)
{
    // One continuation serves every way forward: it runs at once when there is nothing to save,
    // after a save on Yes, and directly on No because no separate `no` is given. On Cancel
    // `proceed` is not called, so the open document stays.
    const auto open = [this, proceed] {
        // Nothing that belongs to the document being replaced may stay up over the new one: the preview
        // holds its screen views, and a dialog or prompt would act on it.
        leavePreview();
        if (CustomAlert* prompt = CustomAlert::current(); prompt && prompt->isVisible())
            CustomAlert::removeAlert();
        CreateLayout::instance().closePopup();
        // The listeners must be in place before `proceed` lets storage begin, or the result could
        // be missed.
        addOpenDocEvents();
        proceed();
    };
    if (saveCheck(open))
        open();
}

// Runs `then` at once when the overlay is idle. Otherwise it waits for the overlay to hide and
// checks again from the start, as often as needed, so a chain of steps such as save followed by
// load counts as one piece of work.
void DocumentCommands::whenAtRest(std::function<void()> then)
{
    BusyOverlay& busy = BusyOverlay::instance();
    if (!busy.isShown() && !busy.hasPendingTask()) {
        then();
        return;
    }
    // The handler has to disconnect itself, but its connection exists only after connect()
    // returns; the shared pointer lets the lambda reach the value stored afterwards.
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = connect(&busy, &BusyOverlay::shownChanged, this, [this, waiting, then = std::move(then)](bool shown) {
        if (shown)
            return;
        disconnect(*waiting);
        // What hid the overlay may show it again in the same turn, for its next step.
        QTimer::singleShot(0, this, [this, then] { whenAtRest(then); });
    });
}

void DocumentCommands::operationComplete(bool release)
{
    isNewDoc = false;
    if (release)
        Q_EMIT releaseNotification();
}

void DocumentCommands::menu_SplashPage()
{
    operationComplete();
    CreateLayout& layout = CreateLayout::instance();
    layout.removeSignInView();
    layout.removeRegisterView();
    layout.createDocListView();
}

// The unsaved-changes prompt.

bool DocumentCommands::saveCheck(std::function<void()> yes, std::function<void()> no)
{
    // The callbacks are stored even when the method returns true, but then nothing here calls
    // them: the caller carries on itself. Callers therefore pass a callback that repeats their
    // command in its forced form, as menu_New() and menu_Close() do.
    operationComplete();
    WFControlModel& model = WFControlModel::instance();
    // Changes of a document the user may not edit are dropped without asking.
    if (!CreateLayout::instance().isEditPermission())
        model.hasDocChanges = false;
    // `yes` is copied here before the next statement moves it away; in the other order the
    // fallback for No would be empty.
    alertNo = no ? std::move(no) : yes;
    alertYes = std::move(yes);
    if (!model.hasDocChanges)
        return true;
    // A prompt left from an earlier call would answer with the callbacks just stored, so it goes
    // first.
    CustomAlert::removeAlert();
    const WFModel& texts = WFModel::instance();
    CustomAlert::show(texts.alertMessage(AlertKeys::SAVE_CONFIRM), texts.alertTitle(AlertKeys::SAVE_CONFIRM),
        CustomAlert::YES | CustomAlert::NO | CustomAlert::CANCEL, CreateLayout::instance().appStage(),
        [this](int detail) { saveProceedHandler(detail); });
    return false;
}

void DocumentCommands::saveProceedHandler(int detail)
{
    if (detail == CustomAlert::YES) {
        // Copied because the save runs later, and another saveCheck() could replace `alertYes` by
        // then.
        std::function<void()> then = alertYes;
        CreateLayout::instance().showProgressBar(tr("Saving..."), [this, then] { initSave(false, false, then); });
    } else if (detail == CustomAlert::NO) {
        if (alertNo)
            alertNo();
    }
}

// Saving.

void DocumentCommands::initSave(bool proceed, bool saveAs, std::function<void()> callback, bool saveToWeb)
{
    operationComplete();
    // The menu commands put the busy overlay up before this runs; without storage no save would
    // follow to take it down.
    if (!saving) {
        CreateLayout::instance().hideProgressBar();
        return;
    }
    Editor::instance().clearSelection();
    saving->initSaveDocument(
        {.proceed = proceed, .saveAs = saveAs, .saveToWeb = saveToWeb, .callback = std::move(callback), .name = {}});
}

void DocumentCommands::menu_Save()
{
    CreateLayout::instance().showProgressBar(tr("Saving..."), [this] { initSave(false, false, {}); });
}

void DocumentCommands::menu_SaveOnline()
{
    // Differs from menu_Save() in two flags: `proceed` and `saveToWeb` are both set.
    CreateLayout::instance().showProgressBar(tr("Saving..."), [this] { initSave(true, false, {}, true); });
}

void DocumentCommands::menu_SaveAs()
{
    operationComplete();
    if (!saving)
        return;
    Editor::instance().clearSelection();
    saving->menu_SaveAs();
}

void DocumentCommands::menu_SaveComments()
{
    operationComplete();
    if (saving)
        saving->menu_SaveComments();
}

// New, open, close and exit.

void DocumentCommands::menu_New(const QString& name, bool force)
{
    operationComplete();
    // When the prompt goes up, this call ends here and the answer starts the command again with
    // `force` set, which skips the check.
    if (!force && !saveCheck([this] { menu_New({}, true); }))
        return;
    resetApplication();
    CreateLayout::instance().closePopup();
    CreateLayout::instance().previewCommands().closeCommentsPanel();
    addOpenDocEvents();
    // Has to follow resetApplication(), which clears the mark through operationComplete().
    // documentXMLLoaded() later reads it to treat the template as a changed document.
    isNewDoc = true;
    CreateLayout::instance().showProgressBar(tr("Loading..."), [this, name] {
        if (saving)
            saving->openNewDocument(name);
    });
}

void DocumentCommands::menu_Import(bool force)
{
    importing->menu_Import(force);
}

void DocumentCommands::openLocalFile(const QString& fileName)
{
    isNewDoc = false;
    operationComplete();
    if (!storage) {
        // Takes down an overlay the caller may have raised for the open, since no result will
        // arrive to do it.
        CreateLayout::instance().hideProgressBar();
        return;
    }
    addOpenDocEvents();
    storage->initOpenLocalFile(fileName);
}

void DocumentCommands::menu_Close(bool force)
{
    operationComplete();
    // The forced call made after Yes or No passes this line and closes the document.
    if (!force && !saveCheck([this] { menu_Close(true); }))
        return;
    resetApplication();
    importing->clearImportVariables();
    menu_SplashPage();
}

void DocumentCommands::menu_ExitApplication()
{
    operationComplete();
    resetApplication();
    if (storage)
        storage->closeApp();
}

bool DocumentCommands::closeWindow()
{
    if (!WFControlModel::instance().isDocOpen)
        return true;
    // Without changes this returns true and the window closes by itself. With changes it returns
    // false, and Yes or No later quits through menu_ExitApplication(), as no separate action is
    // given for No.
    return saveCheck([this] { menu_ExitApplication(); });
}

// Leaves the preview and storage's own state alone; resetApplication() adds those. An arriving
// package goes through this method only, so the state storage has just set up for it is kept.
void DocumentCommands::resetDocument()
{
    CollabHooks::collaborateDocClose();
    isNewDoc = false;
    operationComplete();
    WFModel::instance().clear();
    WFControlModel::instance().clear();
    UndoRedoManager::instance().clearStack();
    Editor::instance().clear();
    if (NormalView* workspace = NormalView::instance())
        workspace->clear();
    if (OnlineCommands* online = CreateLayout::instance().online())
        online->clearRevisionCounts();
}

void DocumentCommands::leavePreview()
{
    ShellPreview& previews = CreateLayout::instance().previewCommands();
    if (previews.isPreviewMode())
        previews.removePreview();
}

void DocumentCommands::resetApplication()
{
    // The preview must hand its borrowed screen views back before resetDocument() clears the
    // workspace.
    leavePreview();
    resetDocument();
    if (saving)
        saving->resetApplication();
    if (NormalView* workspace = NormalView::instance())
        workspace->showModalBG();
    Base::forceClearGarbage();
}

// Opening and rendering.

void DocumentCommands::addOpenDocEvents()
{
    // Keeps a single set of listeners: a second set would process the same package twice.
    removeOpenDocEvents();
    if (!storage)
        return;
    // An open can end in three ways: a package, a failure or an import file. Whichever handler
    // runs first removes all three listeners, so one open is answered once.
    loadedListener = connect(storage, &AIRWebController::docXMLLoaded, this, &DocumentCommands::documentXMLLoaded);
    failedListener
        = connect(storage, &AIRWebController::saveFailed, this, [this](const std::optional<RequestResult>& failure) {
              removeOpenDocEvents();
              if (failure)
                  CreateLayout::instance().checkValidateResponse(failure->type, failure->message);
          });
    importListener
        = connect(storage, &AIRWebController::localImportLoaded, this, [this](const std::optional<LocalImport>& file) {
              removeOpenDocEvents();
              importing->localImportFileLoaded(file);
          });
}

void DocumentCommands::removeOpenDocEvents()
{
    disconnect(loadedListener);
    disconnect(failedListener);
    disconnect(importListener);
}

void DocumentCommands::documentXMLLoaded(const OpenResult& result)
{
    // Read now, because resetDocument() below clears the mark before rendering is scheduled.
    const bool newDoc = isNewDoc;
    removeOpenDocEvents();
    CreateLayout& layout = CreateLayout::instance();
    if (!result.ok()) {
        // A package that could not be read leaves the open document as it was.
        if (result.request)
            layout.checkValidateResponse(result.request->type, result.request->message);
        else if (result.msg == QLatin1String("docNotAvailable"))
            layout.showUserAlert(AlertKeys::DOCUMENT_DELETED, {});
        else if (result.msg == QLatin1String("noPermission"))
            layout.showUserAlert(AlertKeys::REQUEST_PERMISSION, {});
        else if (result.msg == QLatin1String("packageMalformed"))
            CustomAlert::show(result.errorText, tr("Error"), CustomAlert::OK, layout.appStage());
        else
            layout.showUserAlert(result.msg, result.errorText);
        layout.hideProgressBar();
        // A failed open over an existing document goes back to that document; only with none open
        // does the list appear.
        if (!WFControlModel::instance().isDocOpen)
            menu_SplashPage();
        return;
    }
    // Reached only with a good result, so the old document is given up no earlier than this.
    resetDocument();
    // The result is captured by value, as the reference belongs to the signal and the task can run
    // after this handler has returned.
    layout.showProgressBar(
        tr("Rendering document..."), [this, result, newDoc] { startDocumentRender(result, newDoc); });
}

void DocumentCommands::startDocumentRender(const OpenResult& result, bool hasChanges)
{
    CreateLayout& layout = CreateLayout::instance();
    if (!result.content) {
        layout.hideProgressBar();
        return;
    }
    if (!result.content.firstElement(u"pages")) {
        CustomAlert::show(tr("The document has no screens."), tr("Error"), CustomAlert::OK, layout.appStage());
        layout.hideProgressBar();
        if (!WFControlModel::instance().isDocOpen)
            menu_SplashPage();
        return;
    }
    WFControlModel& model = WFControlModel::instance();
    XmlNode manifest = result.manifest;
    // A package without a manifest gets an empty element, so the model is not handed a null node.
    if (!manifest)
        manifest = XmlNode::element(QStringLiteral("manifest"));
    model.setDocument(result.content, result.comments, manifest);
    model.isDocOpen = true;
    // A new document counts as changed from the start, so leaving it without saving brings up the
    // prompt.
    model.hasDocChanges = hasChanges;
    model.isWebEnabled = !ManageModel::instance().strDocId.isEmpty();
    CommentsToolBar::instance().setUserMailID(ManageModel::instance().strUserName);
    layout.enforcePermissions();
    layout.updateDocName();
    // During an import the document is only the base to be filled. DocumentImport takes over here
    // and comes back through showImportedDocument(), which shows the editor.
    if (importing->isUnderWay()) {
        importing->parseLocalImportedFile();
        return;
    }
    showEditorView(true);
}

void DocumentCommands::showEditorView(bool render)
{
    operationComplete();
    CreateLayout& layout = CreateLayout::instance();
    NormalView* workspace = NormalView::instance();
    if (workspace)
        workspace->resetControlListIndex();
    layout.removeDocListView();
    layout.removeShareView();
    layout.removeFileBrowserView();
    if (workspace) {
        workspace->show();
        workspace->raise();
        workspace->activate();
    }
    // When rendering, the busy overlay is left up here; without rendering there is nothing to wait
    // for and it is hidden at once. The online side is told before the rendering starts and again
    // after the call that starts it returns.
    if (render) {
        OnlineCommands* online = layout.online();
        if (online)
            online->renderingStarted();
        Editor::instance().initDocumentRendering();
        if (online)
            online->screensBuilt();
    } else
        layout.hideProgressBar();
}
