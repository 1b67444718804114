#pragma once

#include "base/XmlNode.h"
#include "storage/RequestResult.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AIRWebController;
class DataController;

/// The storage side of the document commands New, Save, Save As, the comments save and the reset that
/// ends a document. The screen controller calls it, shows what it asks for (the name prompt, the busy
/// overlay, notifications) and feeds the answers back.
///
/// A save never replaces another document's package: a name that another package has is refused with
/// "filenameexists". A save that fails leaves the document changed, with its name, id and details as they
/// were, and its pending picture marks in place for the next save.
class StorageCommands final : public QObject {
    Q_OBJECT

public:
    explicit StorageCommands(AIRWebController& storage, QObject* parent = nullptr);
    ~StorageCommands() override;

    /// The document name the title field shows, restored when a save does not go ahead; empty for none.
    void setTitleName(std::function<QString()> source) { titleName = std::move(source); }

    struct SaveArgs {
        bool proceed = false;
        bool saveAs = false;
        bool saveToWeb = false;
        std::function<void()> callback;
        QString name;
    };
    void initSaveDocument(const SaveArgs& args);
    /// The name prompt's answer: the typed text, or none for Cancel.
    void saveDocNameEnteredHandler(const std::optional<QString>& text);
    /// Saves a local copy under a new name, when the document may be copied.
    void menu_SaveAs();
    /// Stores the comments part at once, apart from the document save.
    void menu_SaveComments();
    /// Opens the new-document template under the name (none for a plain new document).
    void openNewDocument(const QString& name = {});
    /// Forgets the document's permissions, details, id and name and deletes the work folder.
    void resetApplication();

    /// Whether a save waits for the name prompt.
    bool isWaitingForName() const { return saveCallBackArgs.has_value(); }

Q_SIGNALS:
    /// Open the name prompt with this title.
    void nameRequested(const QString& title);
    /// Show the busy overlay with this message, then run the task.
    void busyRequested(const QString& message, const std::function<void()>& task);
    void hideBusy();
    /// Show the notification of this key, with this message when it is not empty.
    void userAlert(const QString& key, const QString& message);
    /// A save ended well; permissions and the shown name should be applied again.
    void saveSucceeded();
    /// The server refused a save; the screen controller maps the record to its notice and, when it shows
    /// none, says "Save failed".
    void saveRefused(const RequestResult& failure);

private:
    struct Restore {
        QString docName;
        QString docId;
        XmlNode docInfo;
        bool isWebEnabled = false;
    };

    QString fallbackName() const;
    void restoreName();
    bool refuseTakenName(const QString& name, const SaveArgs& args);
    void save(const SaveArgs& args, const QString& name, bool saveToWeb);
    void finishSave(bool ok, const std::optional<RequestResult>& failure, const std::function<void()>& callback);
    /// Posts the pending comment changes of the online document; one post at a time, and a failed one keeps
    /// its marks for the next.
    void postComments();

    AIRWebController& storage;
    std::function<QString()> titleName;
    std::optional<SaveArgs> saveCallBackArgs;
    std::optional<Restore> beforeSaveAs;
    std::function<void()> undoManifestMarks;
    QMetaObject::Connection completeListener;
    QMetaObject::Connection failedListener;
    std::unique_ptr<DataController> commentsRequest;
    bool commentsAgain = false;
};
