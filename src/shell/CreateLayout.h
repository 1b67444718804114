#pragma once

#include "components/DialogHost.h"
#include "components/PopupDialog.h"
#include "shell/CollabBridge.h"
#include "shell/DocumentCommands.h"
#include "shell/EditorBridge.h"
#include "shell/ScreenStack.h"
#include "shell/ShellPreview.h"
#include "shell/ShellSharing.h"
#include "storage/AIRWebController.h"
#include "ui/ShellCommands.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class OnlineCommands;
class Services;
enum class FileCommand;

/// The screen controller: the one owner of the full screens, the dialog and the busy overlay, and the front
/// through which every other part reaches them and the document commands.
///
/// It is a thin front over collaborators with one job each: the screen stack, the dialog host and the
/// document commands. The application object hands it the stage and the storage controller, then calls
/// `drawLayout`, which runs the start-up sequence up to the first screen.
class CreateLayout : public QObject, public ShellCommands {
    Q_OBJECT

public:
    static CreateLayout& instance();
    ~CreateLayout() override;

    // Wiring, by the application object.
    void setAppStage(QWidget* stage);
    QWidget* appStage() const { return stage; }
    void setAirWebController(AIRWebController* controller);
    AIRWebController* airWebController() const { return storage; }

    // Start-up and layout.
    void drawLayout();
    void resize();
    void initApplication();
    void addInitApplicationEvents();
    void removeInitApplicationEvents();
    /// The start-up sequence reported its first result, or stopped on an unreadable configuration.
    bool hasStarted() const { return started; }

    // Full screens.
    ScreenStack& screens() { return *stack; }
    /// The editing workspace; the canvas goes into it, and its File menu runs the document commands.
    void setEditorView(QWidget* editor);
    void createDocListView();
    void removeDocListView();
    void createSignInView();
    void removeSignInView();
    void createRegisterView();
    void removeRegisterView();
    void createShareView();
    void removeShareView();
    void createPreviewView();
    void removePreviewView();
    void createHelpView() override;
    void removeHelpView();
    void createFileBrowserView(const QString& startFolder, const QStringList& extensions);
    void removeFileBrowserView();
    /// What the folder browser calls with the picked file; cleared when the browser goes.
    void setFileBrowserCallback(std::function<void(const QString& path)> callback);

    // Dialog host and busy overlay.
    DialogHost& dialogs() { return *host; }
    void setPopup(PopupDialog* dialog, double width, double height, std::optional<QPoint> position = std::nullopt,
        bool scale = true) override;
    void closePopup() override;
    bool isPopupOpen() const override;
    void resizePopup() override;
    void showProgressBar(const QString& message = {}, std::function<void()> task = {}) override;
    void hideProgressBar() override;

    // Queries and small operations.
    /// A document is open and may be edited: offline always, online with the document's edit right.
    bool isEditPermission() const override;
    bool isDocNameValid() const override;
    QRect rectStage() const override;
    void enforcePermissions() override;
    void updateDocName() override;
    /// Hides the overlay and shows the notification of that key (or with that title) and message.
    void showUserAlert(const QString& type, const QString& message) override;
    /// Maps a failed server reply to its notification and closes the dialog; true when one was shown.
    bool checkValidateResponse(const QString& type, const QString& message) override;
    /// The server ended the session by itself, outside any request: the account counts as signed out and the
    /// notice of a time-out offers its Login, leaving open what the user has open.
    void sessionEnded();
    void showShare(const QString& docId, const QString& docName) override;
    /// Opens the name entry over the whole stage; the callback gets the typed text, or none for Cancel.
    void showNameEditor(const QString& title, const QString& text, const QString& subtitle, bool cancellable,
        std::function<void(const std::optional<QString>& text)> callback);
    void logoutUser() override;

    // Editing dialogs.
    void showImagePopup(const QString& targetName) override;
    void showIconPopup(UIComponent* iconControl) override;
    void showPrePostIconPopup(std::function<void(const QString& iconId)> callback) override;
    void showRevisions(const QString& pageId) override;
    void showWikiTextHelp() override;
    void menu_ImageCrop() override;
    /// The File menu's Export: after the unsaved-changes prompt (No abandons it) the export dialog opens.
    void menu_Export(bool force = false);

    /// The account screens report a sign-in: the dialog closes and the document list shows, unless a
    /// document is open in the editor, which then stays.
    void loginSuccessHandler();
    /// The user left the account screens without signing in: back to the editor or the document list.
    void leaveAccountScreens();

    // Preview mode, the screen-as-popup dialog and the comments panel.
    ShellPreview& previewCommands() { return *previews; }

    // Document commands.
    DocumentCommands& commands() { return *documents; }
    /// The online side; none until the storage controller is set.
    OnlineCommands* online() const { return onlineCommands.get(); }
    void operationComplete(bool release = true) override;
    void menu_SplashPage();

Q_SIGNALS:
    /// The first full screen came up after start-up; its object name.
    void firstScreenShown(const QString& name);
    /// The configuration could not be read; start-up went no further.
    void startupFailed(const QString& reason);
    /// The editor screen shows this document name.
    void docNameChanged(const QString& name);

private:
    friend class ::Services;
    CreateLayout();

    void loadIconLibrary();
    /// The "Login" of a session time-out: the online switch goes on and start-up runs again.
    void reLogin();
    void applicationInitComplete(const QString& type);
    void netStatusChangeHandler();
    void onScreenShown(ScreenKind kind, QWidget* screen);
    void removeLoadingLabel();
    void runFileCommand(FileCommand command);
    /// The owner renamed the open online document in the workspace's title: the server renames it, and the
    /// title hears whether it took the name; the busy overlay goes either way.
    void renameOpenDocument(const QString& docId, const QString& newName);
    void configurationFailed(const QString& reason);

    QPointer<QWidget> stage;
    QPointer<AIRWebController> storage;
    std::unique_ptr<DialogHost> host;
    std::unique_ptr<DocumentCommands> documents;
    std::unique_ptr<ScreenStack> stack;
    std::unique_ptr<ShellEditorHost> editorHost;
    std::unique_ptr<ShellPageHost> pageHost;
    std::unique_ptr<ShellWorkspaceCanvas> workspaceCanvas;
    std::unique_ptr<ShellPreview> previews;
    std::unique_ptr<ShellSharing> sharing;
    std::unique_ptr<ShellCollabHost> collabHost;
    std::unique_ptr<OnlineCommands> onlineCommands;
    std::unique_ptr<PreviewAwareCanvas> operationsCanvas;
    std::function<void(const QString&)> fileBrowserCallback;
    QMetaObject::Connection initCompleteListener;
    QMetaObject::Connection netStatusListener;
    QMetaObject::Connection configListener;
    bool started = false;
    bool firstScreenReported = false;
};
