#pragma once

#include "ui/share/ShareServer.h"

#include <QObject>

class CreateLayout;
class DocShareView;

/// The screen controller's share of sharing: the share screen, the sharing settings, the contact list's
/// road to the server, and forgetting the contact list when the account changes.
class ShellSharing final : public QObject {
    Q_OBJECT

public:
    explicit ShellSharing(CreateLayout& layout);
    ~ShellSharing() override;

    /// Brings up the share screen for that document; an empty id or name shows nothing.
    void showShare(const QString& docId, const QString& docName);
    DocShareView* shareView() const;
    /// The File menu's Share: the share screen for the owner of the open online document, the share options
    /// for anyone else.
    void menu_Share();
    /// The share options for a document: only for an online one, unless forced.
    void menu_Publish(const QString& docId, bool force = false);

private:
    CreateLayout& layout;
    ShareModelLink contactsLink;
};
