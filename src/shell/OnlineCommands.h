#pragma once

#include "storage/KeychainStore.h"
#include "storage/ServerStorage.h"
#include "ui/dialogs/RevisionSource.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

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
    /// screen and runs `next` after a sign-in; without the server it says so.
    void withAccount(std::function<void()> next);
    /// The account screens signed in: the online switch goes on and the waiting step runs.
    void signedIn();
    /// The user left the account screens without signing in.
    void signInAbandoned() { pending = nullptr; }

    void menu_SaveOnline();
    void openWebFile(const QString& docId);

    void fetchRevisions(const QString& pageId, QObject* context,
        std::function<void(const RequestResult& result, const QString& text)> done) override;

private:
    void connectOnline(std::function<void()> done);

    CreateLayout& layout;
    QPointer<AIRWebController> storage;
    KeychainStore keyring;
    std::unique_ptr<ServerStorage> serverStorage;
    std::function<void()> pending;
};
