#pragma once

#include "collab/DocCollabrations.h"

class ShellPreview;

/// What the collaboration service asks of the screen controller: following another user's preview.
class ShellCollabHost final : public CollabHost {
public:
    /// Also hands the public account's user name, a setting, to collaboration and the comments toolbar.
    explicit ShellCollabHost(ShellPreview& previews);

    void collaboratePreview(int intPageNumber, int intCount) override;
    void removePreview() override;
    /// The preview draws no annotations, so both only need a preview on screen.
    void collabratePreviewAnnotations(const QCborMap& data) override;
    void collabratePreviewAnnotationEraser() override;
    /// Nothing in the application invites others, so the preview never publishes its navigation.
    void sendPreviewNavigation() override;
    /// The document stays open for viewing only, as it would have opened with the rights it has now, and the
    /// user is told that the changes since were neither shared nor can be saved.
    void editRightWithdrawn() override;
    /// The notice of a session that timed out, with its Login.
    void sessionEnded() override;

private:
    ShellPreview& previews;
};

/// The collaboration hooks of the document roads.
namespace CollabHooks {

/// Once an online document is drawn, with the network up: subscribe to its messages, announce it to the other
/// users and post the document-open notice.
void documentRenderingComplete();
/// After a save: a document that has just gone online joins its collaboration as an opened one does.
void documentSaved();
/// After a sign-in with an online document open: the document's collaboration goes on under the new session.
void signedIn();
/// Before a document is left: "DocClose" for the document the connection was opened for.
void collaborateDocClose();

} // namespace CollabHooks
