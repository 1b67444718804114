#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AIRWebController;
class DocumentImport;
class StorageCommands;
struct OpenResult;

/// The commands that make, open, keep and end documents: New, Open, Save, Save As, Close, Exit and the
/// closing of the window, with the unsaved-changes prompt that guards every way away from a changed
/// document. Storage unpacks and packs; this turns an opened package into the document model and the
/// editing workspace, and a save request into storage's save.
class DocumentCommands final : public QObject {
    Q_OBJECT

public:
    explicit DocumentCommands(QObject* parent = nullptr);
    ~DocumentCommands() override;

    /// The storage controller that opens and saves; borrowed.
    void setStorage(AIRWebController* storage);

    /// Every command and operation calls it first: the new-document mark goes and the notification on
    /// screen slides away.
    void operationComplete(bool release = true);
    /// Removes both account screens and shows the document list.
    void menu_SplashPage();

    /// The unsaved-changes prompt. True when the caller may go on at once; otherwise the answer decides:
    /// Yes saves and then runs `yes`, No runs `no` (or `yes` when none is given), Cancel does nothing.
    bool saveCheck(std::function<void()> yes, std::function<void()> no = {});

    /// A new document from the installation template, named when a name is given; forced skips the prompt.
    void menu_New(const QString& name = {}, bool force = false);
    /// Picks a BMML file or a package in the folder browser and opens it; forced skips the prompt.
    void menu_Import(bool force = false);
    /// An import has filled the document: the editor shows it.
    void showImportedDocument() { showEditorView(true); }
    /// Opens the package of that file name from the local documents list.
    void openLocalFile(const QString& fileName);
    /// Saves the open document when it has changes, asking for a name first when it has none.
    void menu_Save();
    void menu_SaveAs();
    /// Saves the open document to the server, changed or not: the first time as a whole upload.
    void menu_SaveOnline();
    /// Writes the comments part of the open document at once, apart from a save.
    void menu_SaveComments();
    /// Closes the open document after the prompt and shows the document list.
    void menu_Close(bool force = false);
    /// Resets the application and quits, without asking.
    void menu_ExitApplication();
    /// The window is closing: true when it may close now. Otherwise the prompt is up, and the application
    /// quits once it is answered Yes with a successful save or No; Cancel or a failed save keeps it open.
    bool closeWindow();

    /// Clears the open document: model, undo history, canvas and workspace.
    void resetDocument();
    /// Ends the document, leaving the preview first: its permissions, details, name and work folder go too.
    void resetApplication();

    /// Listens for the end of an open that storage starts: the package's parts or its failure.
    void addOpenDocEvents();

    /// The document being opened is the new-document template.
    bool isNewDoc = false;

Q_SIGNALS:
    /// The notification on screen should slide away.
    void releaseNotification();

private:
    void saveProceedHandler(int detail);
    void initSave(bool proceed, bool saveAs, std::function<void()> callback, bool saveToWeb = false);
    void removeOpenDocEvents();
    /// Back to the editor when the preview is up, so that it hands back the screen views it borrowed.
    void leavePreview();
    /// Runs `then` once the busy overlay is down and no task is pending.
    void whenAtRest(std::function<void()> then);
    /// A file handed over by a later start: after the unsaved-changes prompt, it replaces the open document.
    void openHandedOverFile(const std::function<void()>& proceed);
    void documentXMLLoaded(const OpenResult& result);
    void startDocumentRender(const OpenResult& result, bool hasChanges);
    void showEditorView(bool render);

    QPointer<AIRWebController> storage;
    std::unique_ptr<StorageCommands> saving;
    std::unique_ptr<DocumentImport> importing;
    std::function<void()> alertYes;
    std::function<void()> alertNo;
    QMetaObject::Connection loadedListener;
    QMetaObject::Connection failedListener;
    QMetaObject::Connection importListener;
};
