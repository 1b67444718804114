/*
 * Builds the full screens on demand and carries start-up, sign-in, file commands and alerts
 * between them, the storage controller and the document commands. The constructor registers a
 * factory per screen kind, and the create and remove methods then work through the screen stack.
 * The application object sets the stage and the controller first, because drawLayout takes both as
 * they are when it connects the start-up listeners and starts the controller. Results come back as
 * signals, which lead to the document list, a loading overlay or a failure report. Session flags
 * live in ManageModel and ValidateLogin and are read afresh at each decision.
 */
#include "shell/CreateLayout.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/Services.h"
#include "components/AppStage.h"
#include "components/BusyOverlay.h"
#include "components/CustomAlert.h"
#include "components/OverlayLayer.h"
#include "components/UserAlertsController.h"
#include "editor/Editor.h"
#include "editor/EditorOperations.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/OperationCanvas.h"
#include "shell/CollabBridge.h"
#include "shell/EditorKeys.h"
#include "shell/FailureNotice.h"
#include "shell/OnlineCommands.h"
#include "shell/PlandraAndroid.h"
#include "shell/ShellSharing.h"
#include "skinning/IconLibraryPictures.h"
#include "skinning/PictureRegistry.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/ValidateLogin.h"
#include "ui/account/RegisterView.h"
#include "ui/account/SignInView.h"
#include "ui/browser/DocListCommands.h"
#include "ui/browser/DocListView.h"
#include "ui/browser/FileBrowserView.h"
#include "ui/dialogs/EditingDialogs.h"
#include "ui/export/PopupExport.h"
#include "ui/FullScreenView.h"
#include "ui/popups/HelpView.h"
#include "ui/popups/PopupNameEditor.h"
#include "ui/workspace/MainMenu.h"
#include "ui/workspace/NormalView.h"
#include "ui/workspace/WorkspaceMenus.h"
#include "view/PageHost.h"

namespace {

// Null in gives null out, and so does a widget that is not a FullScreenView, so callers can pass a
// stack lookup straight in and test just the result.
FullScreenView* asFullScreen(QWidget* screen)
{
    return dynamic_cast<FullScreenView*>(screen);
}

// Kinds with no screen in the stack at the moment are skipped; nothing is created here.
template <class Call> void eachScreen(ScreenStack& stack, std::initializer_list<ScreenKind> kinds, Call call)
{
    for (ScreenKind kind : kinds) {
        if (FullScreenView* screen = asFullScreen(stack.screen(kind)))
            call(*screen);
    }
}

} // namespace

CreateLayout& CreateLayout::instance()
{
    return Services::current().get<CreateLayout>();
}

CreateLayout::CreateLayout()
    : host(std::make_unique<DialogHost>())
    , documents(std::make_unique<DocumentCommands>())
    , stack(std::make_unique<ScreenStack>())
{
    // The factories run when the stack needs a screen, not here. Their lambdas read storage,
    // onlineCommands and sharing at that time, so it does no harm that these members are still
    // empty now.
    stack->setFactory(ScreenKind::DocList, [this] {
        DocListCommands& commands = DocListCommands::instance();
        commands.setStorage(storage);
        DocumentCommands* docs = documents.get();
        // Every way to the list has passed the unsaved-changes prompt, so the list may end the document.
        commands.closeOpenDocument = [docs] {
            if (WFControlModel::instance().isDocOpen)
                docs->resetApplication();
        };
        commands.menuNew = [docs] { docs->menu_New(); };
        commands.openLocalFile = [docs](const QString& fileName) { docs->openLocalFile(fileName); };
        commands.menuImport = [docs] { docs->menu_Import(); };
        commands.exitApplication = [docs] { docs->menu_ExitApplication(); };
        commands.showHelp = [this] { createHelpView(); };
        // Without a storage controller there are no online commands, and the list is built with
        // the local ones alone.
        if (onlineCommands)
            onlineCommands->fillDocListCommands(commands);
        // The owner of a document gets the share screen; anyone else is sent to publishing for the
        // same document.
        commands.share = [this](const QString& docId, const QString& name, bool owner) {
            if (owner)
                showShare(docId, name);
            else
                sharing->menu_Publish(docId, true);
        };
        return new DocListView;
    });
    stack->setFactory(ScreenKind::FileBrowser, [this] {
        auto* browser = new FileBrowserView;
        // The callback is looked up when a file is picked, so it may be set before or after the
        // browser is built.
        connect(browser, &FileBrowserView::selectedFileLoadComplete, this, [this](const QString& path) {
            if (fileBrowserCallback)
                fileBrowserCallback(path);
        });
        connect(browser, &FileBrowserView::closeRequested, this, &CreateLayout::removeFileBrowserView);
        return browser;
    });
    stack->setFactory(ScreenKind::SignIn, [this] {
        auto* view = new SignInView;
        connect(view, &AccountScreen::loginSuccess, this, &CreateLayout::loginSuccessHandler);
        connect(view, &AccountScreen::backRequested, this, &CreateLayout::leaveAccountScreens);
        connect(view, &SignInView::registerRequested, this, &CreateLayout::createRegisterView);
        return view;
    });
    stack->setFactory(ScreenKind::Register, [this] {
        auto* view = new RegisterView;
        connect(view, &AccountScreen::loginSuccess, this, &CreateLayout::loginSuccessHandler);
        connect(view, &RegisterView::signInRequested, this, &CreateLayout::createSignInView);
        return view;
    });
    stack->setFactory(ScreenKind::Help, [this] {
        auto* help = new HelpView;
        connect(help, &HelpView::closed, this, &CreateLayout::removeHelpView);
        help->showHelp(WFModel::instance().xmlHelp);
        return help;
    });
    connect(stack.get(), &ScreenStack::shown, this, &CreateLayout::onScreenShown);
    install(this);
    // Both helpers receive this controller, so they are made after the dialog host, the document
    // commands and the stack exist.
    previews = std::make_unique<ShellPreview>(*this);
    sharing = std::make_unique<ShellSharing>(*this);
    connect(documents.get(), &DocumentCommands::releaseNotification, this,
        [] { UserAlertsController::instance().releaseShow(); });
    connect(host.get(), &DialogHost::userAlert, this, &CreateLayout::showUserAlert);
    // Gives the keyboard back to the workspace when a dialog goes. A hidden editor is left alone,
    // so that focus does not leave the screen the user is on.
    connect(host.get(), &DialogHost::popupClosed, this, [this] {
        if (QWidget* editor = stack->editor(); editor && editor->isVisible())
            editor->setFocus();
    });
    WFControlModel& document = WFControlModel::instance();
    document.xmlThemes = WFModel::getXML(WFModel::instance().clsThemesXml);
    document.xmlActions = WFModel::getXML(WFModel::instance().clsActionsXml);
}

// Looks up the embedded picture of each library icon for the theme current at this moment and
// stores it in the document model. It does nothing when there is no picture source or no icon
// library.
void CreateLayout::loadIconLibrary()
{
    WFControlModel& document = WFControlModel::instance();
    const PictureSource* pictures = document.pictureSource();
    const XmlNode library = WFModel::instance().xmlIcons;
    if (!pictures || library.isNull())
        return;
    // The control catalogue registers these pictures when it first makes a view, which is after start-up.
    IconLibraryPictures::registerAll(PictureRegistry::instance());
    // Pictures are stored per theme: an icon with id "star" under a theme named "blue" is looked
    // up, and stored, as "star_blue".
    const QString suffix = QLatin1Char('_') + document.currentTheme();
    for (const XmlNode& category : library.elements()) {
        for (const XmlNode& icon : category.elements(u"icon")) {
            const QString name = icon.attribute(u"id") + suffix;
            // An icon without a picture for this theme is passed over, and the rest still load.
            if (EmbeddedPictureRef picture = pictures->findEmbeddedPicture(name))
                document.storeIcon(name, std::move(picture));
        }
    }
}

// OperationServices holds a plain pointer to the canvas owned here, so it is cleared before the
// members are destroyed. The comparison leaves alone a canvas that someone else has installed
// since.
CreateLayout::~CreateLayout()
{
    if (OperationServices* operations = Services::current().find<OperationServices>();
        operations && operations->canvas == operationsCanvas.get())
        operations->canvas = nullptr;
    install(nullptr);
}

void CreateLayout::setAppStage(QWidget* appStage)
{
    stage = appStage;
}

// OnlineCommands is built on a reference to the controller, so the old one is dropped before a new
// one is made. A null controller leaves onlineCommands empty, which is why its users test it
// first.
void CreateLayout::setAirWebController(AIRWebController* controller)
{
    storage = controller;
    documents->setStorage(controller);
    onlineCommands.reset();
    if (controller)
        onlineCommands = std::make_unique<OnlineCommands>(*this, *controller);
}

// Any widget can become the stack's editor, but the canvas, panels, keys and signals are wired
// just for a NormalView. The method can run again: the bridge objects are made once and then
// reused.
void CreateLayout::setEditorView(QWidget* editor)
{
    stack->setEditor(editor);
    auto* workspace = qobject_cast<NormalView*>(editor);
    if (!workspace)
        return;
    Editor& canvas = Editor::instance();
    // editorHost stands for all three bridges, which are made together. enforcePermissions also
    // tests it to learn whether a workspace has been wired.
    if (!editorHost) {
        editorHost = std::make_unique<ShellEditorHost>();
        pageHost = std::make_unique<ShellPageHost>(canvas);
        workspaceCanvas = std::make_unique<ShellWorkspaceCanvas>(canvas);
    }
    canvas.setHost(editorHost.get());
    PageHosting::instance().install(pageHost.get());
    // Wraps the editor's own operation canvas together with the preview helper. OperationServices
    // gets the wrapper, as a plain pointer that the destructor takes back.
    if (!operationsCanvas)
        operationsCanvas = std::make_unique<PreviewAwareCanvas>(canvas.operationCanvas(), *previews);
    OperationServices::instance().canvas = operationsCanvas.get();
    if (!collabHost)
        collabHost = std::make_unique<ShellCollabHost>(*previews);
    DocCollabrations::instance().setHost(collabHost.get());
    OperationServices::instance().publisher = &DocCollabrations::instance();
    workspace->setCanvas(canvas.widget(), workspaceCanvas.get());
    wireWorkspacePanels(*workspace, canvas, *workspaceCanvas);
    installEditorKeys(*workspace);
    // UniqueConnection keeps a second call with the same workspace from running each command
    // twice. Qt can recognise duplicates for member functions but not for lambdas, so the
    // receivers here have to stay member functions.
    connect(workspace, &NormalView::fileCommand, this, &CreateLayout::runFileCommand, Qt::UniqueConnection);
    connect(this, &CreateLayout::docNameChanged, workspace, &NormalView::setDocName, Qt::UniqueConnection);
    connect(workspace, &NormalView::previewRequested, previews.get(), &ShellPreview::showPreview, Qt::UniqueConnection);
    connect(
        workspace, &NormalView::onlineRenameRequested, this, &CreateLayout::renameOpenDocument, Qt::UniqueConnection);
}

// Every outcome goes through finish, which hides the overlay and tells the title whether the new
// name was taken. Without online commands it reports failure at once.
void CreateLayout::renameOpenDocument(const QString& docId, const QString& newName)
{
    const auto* workspace = qobject_cast<NormalView*>(stack->editor());
    // The answer may arrive after the workspace is gone; the QPointer is null by then and the menu
    // is simply not told.
    const QPointer<MainMenu> menu = workspace ? workspace->mainMenu() : nullptr;
    const auto finish = [this, menu](bool renamed) {
        hideProgressBar();
        if (menu)
            menu->onlineRenameFinished(renamed);
    };
    if (!onlineCommands) {
        finish(false);
        return;
    }
    onlineCommands->renameDocument(docId, newName, finish);
}

// Saving online and purging revisions do nothing while no storage controller is set. Commands not
// named here are ignored.
void CreateLayout::runFileCommand(FileCommand command)
{
    switch (command) {
    case FileCommand::New:
        documents->menu_New();
        break;
    case FileCommand::Save:
        documents->menu_Save();
        break;
    case FileCommand::SaveAs:
        documents->menu_SaveAs();
        break;
    case FileCommand::SaveOnline:
        if (onlineCommands)
            onlineCommands->menu_SaveOnline();
        break;
    case FileCommand::PurgeRevisions:
        if (onlineCommands)
            onlineCommands->purgeRevisionHistory();
        break;
    case FileCommand::Close:
        documents->menu_Close();
        break;
    case FileCommand::Import:
        documents->menu_Import();
        break;
    case FileCommand::Export:
        menu_Export();
        break;
    case FileCommand::Help:
        createHelpView();
        break;
    case FileCommand::Share:
        sharing->menu_Share();
        break;
    default:
        break;
    }
}

// Start-up and layout.

void CreateLayout::drawLayout()
{
    // The container and the overlay layer are each created just once, so a second call reuses
    // them. The listener for the start-up result is connected before start-up begins, since a
    // result reported during the call itself would otherwise be missed.
    loadIconLibrary();
    WFModel::instance().currentDoclistType = QStringLiteral("openRecentDocs");
    if (stage && !stack->container()) {
        auto* container = new QWidget(stage);
        container->setObjectName(QStringLiteral("screenContainer"));
        // Qt keeps a child added to an already visible parent hidden until it is shown.
        container->show();
        stack->setContainer(container);
    }
    if (stage && !AppStage::instance().layer()) {
        // A layer already on the stage is taken over rather than covered by a second one.
        auto* layer = OverlayLayer::of(stage);
        AppStage::instance().setLayer(layer ? layer : new OverlayLayer(stage));
    }
    BusyOverlay::instance().createOverlay();
    resize();
    addInitApplicationEvents();
    initApplication();
}

// The stack lays out its screens first, and the screens that need to react are told afterwards.
// The overlay, dialog and alerts follow, since they are placed over the stage as well.
void CreateLayout::resize()
{
    WFControlModel& document = WFControlModel::instance();
    document.INT_MAX_PAGE_WIDTH = 4095;
    document.INT_MAX_PAGE_HEIGHT = 4095;
    stack->layoutAll();
    if (QWidget* editor = stack->editor()) {
        if (FullScreenView* screen = asFullScreen(editor))
            screen->stageResized();
    }
    // Sign-in, Register, Help and the file browser get no stageResized call from here; for them
    // layoutAll is the whole of the resize.
    eachScreen(*stack, {ScreenKind::DocList, ScreenKind::Share, ScreenKind::Preview},
        [](FullScreenView& screen) { screen.stageResized(); });
    BusyOverlay::instance().resizeOverlay();
    host->resizePopup();
    UserAlertsController::instance().resize();
    CustomAlert::positionAlert();
}

// Start-up can run more than once, as reLogin starts it again. The earlier connections are dropped
// first, or each network change and configuration failure would be handled twice.
void CreateLayout::initApplication()
{
    if (!storage)
        return;
    disconnect(netStatusListener);
    netStatusListener
        = connect(storage, &AIRWebController::netStatusChange, this, &CreateLayout::netStatusChangeHandler);
    disconnect(configListener);
    configListener = connect(storage, &AIRWebController::configurationFailed, this, &CreateLayout::configurationFailed);
    storage->initApplication();
}

// Drops the previous connection before making a new one, so that a repeated start-up reports its
// result once.
void CreateLayout::addInitApplicationEvents()
{
    removeInitApplicationEvents();
    if (storage) {
        initCompleteListener = connect(
            storage, &AIRWebController::applicationInitComplete, this, &CreateLayout::applicationInitComplete);
    }
}

void CreateLayout::removeInitApplicationEvents()
{
    // Harmless before the first connection: disconnecting an empty handle just returns false.
    disconnect(initCompleteListener);
}

// Handles the two results of start-up: show the first screen, or wait for a document given at
// launch. Any other type still marks the application as started and takes the overlay down.
void CreateLayout::applicationInitComplete(const QString& type)
{
    started = true;
    hideProgressBar();
    if (type == QLatin1String("showSplashScreen")) {
        ManageModel& session = ManageModel::instance();
        // With nobody signed in and no network, the application goes on in offline mode.
        if (!ValidateLogin::instance().isLoggedIn && !session.isNetStatus)
            session.isWebPlanEnabled = false;
        // A start-up run again (the Login of an expired session) must not end the open document unasked: the
        // document list would close it with its unsaved changes.
        if (!WFControlModel::instance().isDocOpen)
            menu_SplashPage();
    } else if (type == QLatin1String("initFileParam")) {
        // The document list is not shown on this path; the overlay hidden above comes back with a
        // loading text while the document opens.
        documents->addOpenDocEvents();
        showProgressBar(tr("Loading..."));
    }
}

// Counts as started too, so hasStarted tells that start-up has ended, not that it succeeded.
void CreateLayout::configurationFailed(const QString& reason)
{
    started = true;
    hideProgressBar();
    Q_EMIT startupFailed(reason);
}

void CreateLayout::netStatusChangeHandler()
{
    ManageModel& session = ManageModel::instance();
    // Losing the network switches the online mode off, but its return does not switch it on again
    // here; reLogin does that.
    if (!session.isNetStatus)
        session.isWebPlanEnabled = false;
    // The editor is kept apart from the screen kinds in the stack, so it is updated on its own.
    if (FullScreenView* editor = asFullScreen(stack->editor()))
        editor->updateOnlineStatus();
    eachScreen(*stack, {ScreenKind::DocList, ScreenKind::SignIn, ScreenKind::Register, ScreenKind::Share},
        [](FullScreenView& screen) { screen.updateOnlineStatus(); });
}

void CreateLayout::loginSuccessHandler()
{
    closePopup();
    // With a document open the user stays in the editor, so unsaved work is not lost under the list.
    if (stack->editor() && stack->editor()->isVisible()) {
        removeSignInView();
        removeRegisterView();
        CollabHooks::signedIn();
    } else {
        menu_SplashPage();
    }
    // Runs after the screens have settled in either branch, and the final status update then
    // reaches the screens that are left.
    if (onlineCommands)
        onlineCommands->signedIn();
    netStatusChangeHandler();
}

void CreateLayout::leaveAccountScreens()
{
    // Told first, while the account screens still exist, that no sign-in will follow.
    if (onlineCommands)
        onlineCommands->signInAbandoned();
    removeSignInView();
    removeRegisterView();
    // With a visible editor or an existing list there is something to return to. Otherwise, for
    // example when sign-in was the sole screen, the start page is opened so that the stage is not
    // left empty.
    if (!(stack->editor() && stack->editor()->isVisible()) && !stack->screen(ScreenKind::DocList))
        menu_SplashPage();
}

// Full screens.

void CreateLayout::onScreenShown(ScreenKind kind, QWidget* screen)
{
    if (FullScreenView* view = asFullScreen(screen))
        view->screenShown();
    // The flag is set before the signal, so a receiver that shows another screen at once does not
    // cause a second report.
    if (!firstScreenReported) {
        firstScreenReported = true;
        Q_EMIT firstScreenShown(screenName(kind));
    }
}

void CreateLayout::removeLoadingLabel()
{
    // The cast gives null without a stage, or with one that is not a Base, and nothing happens
    // then.
    if (auto* base = qobject_cast<Base*>(stage.data()))
        base->removeBG();
}

void CreateLayout::createDocListView()
{
    removeFileBrowserView();
    removeRegisterView();
    removeSignInView();
    removeShareView();
    removeLoadingLabel();
    stack->show(ScreenKind::DocList);
}

void CreateLayout::removeDocListView()
{
    stack->remove(ScreenKind::DocList);
}

void CreateLayout::createSignInView()
{
    // Replaces the register screen, whereas createRegisterView leaves the sign-in screen in the
    // stack. loginSuccessHandler and leaveAccountScreens therefore remove both.
    removeLoadingLabel();
    removeRegisterView();
    stack->show(ScreenKind::SignIn);
}

void CreateLayout::removeSignInView()
{
    stack->remove(ScreenKind::SignIn);
}

void CreateLayout::createRegisterView()
{
    stack->show(ScreenKind::Register);
}

void CreateLayout::removeRegisterView()
{
    stack->remove(ScreenKind::Register);
}

void CreateLayout::createShareView()
{
    removeFileBrowserView();
    removeLoadingLabel();
    stack->show(ScreenKind::Share);
}

void CreateLayout::removeShareView()
{
    stack->remove(ScreenKind::Share);
}

void CreateLayout::createPreviewView()
{
    removeFileBrowserView();
    removeLoadingLabel();
    stack->show(ScreenKind::Preview);
}

void CreateLayout::removePreviewView()
{
    stack->remove(ScreenKind::Preview);
}

void CreateLayout::createHelpView()
{
    // The help screen's factory reads this same document, so without it no screen is opened.
    if (WFModel::instance().xmlHelp.isNull())
        return;
    stack->show(ScreenKind::Help);
}

void CreateLayout::removeHelpView()
{
    stack->remove(ScreenKind::Help);
}

void CreateLayout::createFileBrowserView(const QString& startFolder, const QStringList& extensions)
{
    removeRegisterView();
    removeSignInView();
    removeShareView();
    removeLoadingLabel();
    stack->show(ScreenKind::FileBrowser);
    // Applied after every show, so a browser that is still in the stack also takes the new file
    // types and folder.
    if (auto* browser = qobject_cast<FileBrowserView*>(stack->screen(ScreenKind::FileBrowser))) {
        browser->setFileTypes(extensions);
        browser->setBrowsePath(startFolder);
    }
}

void CreateLayout::removeFileBrowserView()
{
    stack->remove(ScreenKind::FileBrowser);
    // Keeps a later browser from reporting its file to an earlier caller. The document list, share
    // and preview screens pass through here when they open, so a callback set before one of them
    // is lost and must be set again.
    fileBrowserCallback = nullptr;
}

void CreateLayout::setFileBrowserCallback(std::function<void(const QString& path)> callback)
{
    fileBrowserCallback = std::move(callback);
}

// Dialog host and busy overlay.

void CreateLayout::setPopup(
    PopupDialog* dialog, double width, double height, std::optional<QPoint> position, bool scale)
{
    host->setPopup(dialog, width, height, position, scale);
}

void CreateLayout::closePopup()
{
    host->closePopup();
}

bool CreateLayout::isPopupOpen() const
{
    return host->isPopupOpen();
}

void CreateLayout::resizePopup()
{
    host->resizePopup();
}

void CreateLayout::showProgressBar(const QString& message, std::function<void()> task)
{
    BusyOverlay::instance().showProgressBar(message, std::move(task));
}

void CreateLayout::hideProgressBar()
{
    BusyOverlay::instance().hideProgressBar();
}

// Queries and small operations.

bool CreateLayout::isEditPermission() const
{
    if (!WFControlModel::instance().isDocOpen)
        return false;
    // With the online mode off, an open document is editable whatever isEdit says; with it on,
    // isEdit alone decides.
    return DocPermissionEnforcer::instance().isEdit || !ManageModel::instance().isWebPlanEnabled;
}

bool CreateLayout::isDocNameValid() const
{
    return !ManageModel::instance().strDocName.isEmpty();
}

QRect CreateLayout::rectStage() const
{
    // The rectangle is in the stage's own coordinates, so it starts at 0, 0. Without a stage it is
    // null, with zero width and height.
    return stage ? QRect(0, 0, stage->width(), stage->height()) : QRect();
}

void CreateLayout::enforcePermissions()
{
    if (FullScreenView* editor = asFullScreen(stack->editor()))
        editor->enforcePermissions();
    if (editorHost)
        Editor::instance().enforcePermissions();
    if (FullScreenView* list = asFullScreen(stack->screen(ScreenKind::DocList)))
        list->enforcePermissions();
}

void CreateLayout::updateDocName()
{
    const QString name = ManageModel::instance().strDocName;
    // The default name is for display alone. strDocName stays empty, so isDocNameValid still
    // returns false for an unnamed document.
    Q_EMIT docNameChanged(name.isEmpty() ? QString::fromLatin1(Constants::STR_DEFAULT_DOC_NAME) : name);
}

void CreateLayout::showUserAlert(const QString& type, const QString& message)
{
    hideProgressBar();
    // With both texts empty the call has merely taken the overlay down.
    if (type.isEmpty() && message.isEmpty())
        return;
    UserAlertsController::instance().addNewTip(type, message);
}

bool CreateLayout::checkValidateResponse(const QString& type, const QString& message)
{
    hideProgressBar();
    // The network state is passed in because the notice chosen can depend on it. No value means
    // there is nothing to report, and the method returns false.
    const std::optional<FailureNotice> notice = failureNotice(type, message, ManageModel::instance().isNetStatus);
    if (notice) {
        QList<AlertOption> options;
        // Cancel carries no action, while Login starts reLogin. A notice with neither is shown
        // without a button from here.
        if (notice->option == FailureNotice::Option::Cancel)
            options.append({.label = tr("Cancel"), .func = {}});
        else if (notice->option == FailureNotice::Option::Login)
            options.append({.label = tr("Login"), .func = [this] { reLogin(); }});
        UserAlertsController::instance().addNewTip(notice->key, notice->message, options);
    }
    // The dialog is closed even when there was no notice, so a caller cannot count on its dialog
    // still being open after a false result.
    closePopup();
    return notice.has_value();
}

void CreateLayout::sessionEnded()
{
    // The network and online flags stay as they were. If both are on when Login is pressed,
    // reLogin goes straight to the sign-in screen.
    ValidateLogin::instance().isLoggedIn = false;
    UserAlertsController::instance().addNewTip(
        AlertKeys::SERVER_SESSION, {}, {{.label = tr("Login"), .func = [this] { reLogin(); }}});
}

// Takes one of three ways. Online mode off: switch it on and run start-up again. Online mode on
// but no network: show the notice about the connection. Both on: open the sign-in screen.
void CreateLayout::reLogin()
{
    ManageModel& session = ManageModel::instance();
    if (!session.isWebPlanEnabled) {
        session.isWebPlanEnabled = true;
        // The result listener is renewed before the overlay's task starts the controller.
        // applicationInitComplete then hides the overlay and keeps a document that is open.
        addInitApplicationEvents();
        showProgressBar(tr("Connecting to server..."), [this] { initApplication(); });
        return;
    }
    if (!session.isNetStatus) {
        hideProgressBar();
        UserAlertsController::instance().addNewTip(AlertKeys::NO_INTERNET_CONNECTION);
        return;
    }
    // Online and reachable: the session itself has ended, so offer the sign-in again.
    createSignInView();
}

void CreateLayout::showShare(const QString& docId, const QString& docName)
{
    // Comes before the check, so the running operation is finished even when the id or name is
    // missing and no share screen follows.
    operationComplete();
    if (docId.isEmpty() || docName.isEmpty())
        return;
    sharing->showShare(docId, docName);
}

void CreateLayout::showNameEditor(const QString& title, const QString& text, const QString& subtitle, bool cancellable,
    std::function<void(const std::optional<QString>& text)> callback)
{
    operationComplete();
    auto* editor = new PopupNameEditor;
    editor->setData(title, text, subtitle, cancellable, std::move(callback));
    // The popup fills the stage unscaled: on a stage of 1024 by 700 it is 1024 by 700, placed at
    // 0, 0.
    const QRect stage = rectStage();
    setPopup(editor, stage.width(), stage.height(), QPoint(0, 0), false);
}

void CreateLayout::logoutUser()
{
    operationComplete();
    // While the session still holds, so that the server passes the notice on.
    CollabHooks::collaborateDocClose();
    ValidateLogin& account = ValidateLogin::instance();
    // The account service reports once, whether or not the server heard of it.
    auto done = std::make_shared<QMetaObject::Connection>();
    *done = connect(&account, &ValidateLogin::logoutSuccess, this, [this, done] {
        // Makes the handler run once, so a later sign-out does not also trigger this one. The
        // handle is shared because the lambda is created before connect returns the connection it
        // has to drop.
        disconnect(*done);
        ManageModel::instance().isNetStatus = false;
        ValidateLogin::instance().isLoggedIn = false;
        hideProgressBar();
    });
    // Called after the connection is made, so that a report sent during the call is still
    // received.
    account.logoutUser();
}

// Editing dialogs.

void CreateLayout::showImagePopup(const QString& targetName)
{
    EditingDialogs::showImagePopup(*this, targetName);
}

void CreateLayout::showIconPopup(UIComponent* iconControl)
{
    EditingDialogs::showIconPopup(*this, iconControl);
}

void CreateLayout::showPrePostIconPopup(std::function<void(const QString& iconId)> callback)
{
    EditingDialogs::showPrePostIconPopup(*this, std::move(callback));
}

void CreateLayout::showRevisions(const QString& pageId)
{
    EditingDialogs::showRevisions(*this, pageId);
}

void CreateLayout::showWikiTextHelp()
{
    EditingDialogs::showWikiTextHelp(*this);
}

void CreateLayout::menu_Export(bool force)
{
    closePopup();
    documents->operationComplete();
    // When saveCheck returns false the export stops here, and its first callback resumes it later
    // with force set. That second pass skips the check, so the user is not asked twice; the other
    // callback ends the operation without exporting.
    if (!force && !documents->saveCheck([this] { menu_Export(true); }, [this] { documents->operationComplete(); }))
        return;
    setPopup(new PopupExport, PopupExport::WIDTH, PopupExport::HEIGHT);
}

void CreateLayout::menu_ImageCrop()
{
    EditingDialogs::menu_ImageCrop(*this);
}

// Document commands.

void CreateLayout::operationComplete(bool release)
{
    documents->operationComplete(release);
}

void CreateLayout::menu_SplashPage()
{
    documents->menu_SplashPage();
}
