#pragma once

#include "storage/KeychainStore.h"
#include "storage/ServerStorage.h"
#include "ui/dialogs/RevisionSource.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class AIRWebController;
class CreateLayout;
class DocListCommands;

/// The online side of the screen controller: the server client and the keyring behind the storage
/// controller and the account service, the document list's online commands, Save Online, opening a server
/// document and the revision history's source.
///
/// Whatever needs an account and finds the server but no signed-in account opens the sign-in screen first,
/// and goes on with what the user was doing once the account is signed in.
class OnlineCommands final : public QObject, public RevisionSource {
    Q_OBJECT

public:
    OnlineCommands(CreateLayout& layout, AIRWebController& storage, QObject* parent = nullptr);
    ~OnlineCommands() override;

    ServerStorage& server() { return *serverStorage; }

    /// Gives the document list its online commands.
    void fillDocListCommands(DocListCommands& commands);

    /// Runs `next` at once while signed in. With the server reachable but no account it opens the sign-in
    /// screen and runs `next` after a sign-in; without the server it says "nointernetconnection".
    void withAccount(std::function<void()> next);
    /// The account screens signed in: the online switch goes on and the waiting step runs.
    void signedIn();
    /// The user left the account screens without signing in.
    void signInAbandoned() { pending = nullptr; }

    /// Renames a document on the server; `done` hears whether the server took the name.
    void renameDocument(const QString& docId, const QString& newName, std::function<void(bool)> done);

    /// The File menu's Save Online. With the online switch off it turns it on and runs the start-up sequence
    /// again behind "Connecting to server...", then tries once more; without the server it says so; with it
    /// the user names the server copy, after signing in when no account is.
    void menu_SaveOnline();
    void openWebFile(const QString& docId);

    void fetchRevisions(const QString& pageId, QObject* context,
        std::function<void(const RequestResult& result, const QString& text)> done) override;

    /// The canvas starts building the screen views of an opened document.
    void renderingStarted();
    /// Every screen view of the document exists. The content as it stands now, with the ids the views gave,
    /// is what the version stamp uploads, whatever the user edits while pictures are still arriving.
    void screensBuilt();
    /// The document is drawn and its pictures loaded. An online document whose content has no version yet
    /// gets one, and with the edit right its content and manifest as they were built go to the server.
    void stampContentVersion();

    /// Asks the server how many revisions it keeps of each screen of the open online document, when the
    /// server can be reached; the revision section shows the answer. The counts are none meanwhile, and
    /// stay none after a failed request.
    void getRevisionHistory();
    /// The counts of the last answer: one element per screen with revisions, named by the screen's id and
    /// holding the count; none when not known.
    const std::optional<QList<XmlNode>>& revisionCounts() const { return xmlRevisions; }
    /// The document closed: its counts go, and an answer still on its way is dropped.
    void clearRevisionCounts();
    /// The File menu's "Purge Revisions": after a confirmation the server deletes the document's whole
    /// revision history. Only a purge that the server confirms drops the counts.
    void purgeRevisionHistory();

private:
    void connectOnline(std::function<void()> done);
    void saveOnlineApplicationInitComplete();
    void revisionsLoaded(const RequestResult& record, const QString& docId);
    void revisionsPurged(const RequestResult& record, const QString& docId);
    void showRevisionCounts(const std::optional<QList<XmlNode>>& counts);

    CreateLayout& layout;
    QPointer<AIRWebController> storage;
    KeychainStore keyring;
    std::unique_ptr<ServerStorage> serverStorage;
    std::function<void()> pending;
    QMetaObject::Connection reconnected;
    bool stampAwaited = false;
    XmlNode builtContent;
    XmlNode builtManifest;
    std::optional<QList<XmlNode>> xmlRevisions;
    std::unique_ptr<DataController> revisionsRequest;
    std::unique_ptr<DataController> purgeRequest;
};
