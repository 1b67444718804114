#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// A messaging channel of the collaboration service, in the order the server gave it.
struct MessagingChannel {
    QString channelId;
    QString channelURI;
};

/// Presence of one collaborator of the open online document.
struct OnlineUser {
    bool online = false;
    bool invitationPending = false;
};

/// Colours of the sharing and contact panels and of the colour picker popup.
struct SharingTheme {
    quint32 headerColor = 0x4D4D4D;
    quint32 headerFontColor = 0xFFFFFF;
    quint32 fontColor = 0x000000;
    quint32 bgColor = 0xE5E5E5;
    quint32 borderColor = 0xB9B9B9;
    int borderThickness = 1;
};

/// How the model reaches the server; the storage layer provides it. A post without form fields whose
/// `done` gets the root element of a successful reply, or a null node when the request failed.
class ModelServerLink {
public:
    virtual ~ModelServerLink() = default;
    virtual void post(const QString& url, std::function<void(const XmlNode& reply)> done) = 0;
};

/// The state of the running application and of the user's session, one instance.
///
/// Other parts read and write the fields directly; only the user id and the private storage folder have
/// setters, because they refuse or replace what they are given. Nothing here is stored.
class ManageModel final : public QObject {
    Q_OBJECT

public:
    static ManageModel& instance() { return Services::current().get<ManageModel>(); }

    /// Every pixel size is multiplied by it; set once at start-up, at least 1.
    int appScaleFactor = 1;
    /// Whether the document server was reachable at the last probe.
    bool isNetStatus = false;
    /// The user's online switch.
    bool isWebPlanEnabled = false;

    /// The signed-in account's name, an e-mail address.
    QString strUserName;
    QString strSessionId;
    /// The server id of the current or chosen document; empty for one that exists only on the device.
    QString strDocId;
    /// The current document's name; taken from a file name it carries the extension (see `validateDocName`).
    QString strDocName;

    /// "wfp": the document type of uploads, the application named at sign-in and the package extension.
    QString strAppType;
    /// The installed application, whose resources and configuration come from the installation folder.
    QString appVersionType = QStringLiteral("air");
    /// The name of the documents folder inside the user's documents folder.
    QString strAndroidDocsDirectoryName;
    /// The user's documents folder as the platform reports it.
    QString strUserDocumentsDirectory;
    QStringList arrDocFileExtensions;
    QStringList arrLocalImportFileExtensions;

    /// Base address of every server endpoint; ends in "/".
    QString appBaseURL;
    QString appStaticURL;
    /// Seconds an upload at 100 % waits for the reply before it times out.
    int intUploadWaitTime = 0;
    QList<MessagingChannel> arrChannels;
    QHash<QString, OnlineUser> arrOnlineUsers;
    /// The account's contact list; none until loaded, and after a failed request.
    std::optional<QList<XmlNode>> xmlContacts;
    /// The number of the account's online documents.
    int intCreatedDocuments = 0;
    SharingTheme objTheme;

    /// Tested on the storage controller's save path; nothing sets them.
    bool boolServiceDoc = false;
    bool boolCopyNew = false;

    /// The server's id of the account. Setting an empty id keeps the previous one.
    QString strUserId() const { return userId; }
    void setStrUserId(const QString& id);

    /// Holds the stored account, "appInfo.xml", the work folder and copied resources. Setting an empty
    /// path restores the platform's folder.
    QString appStorageDirectory() const;
    void setAppStorageDirectory(const QString& path);
    /// The platform's private storage folder, filled in at start-up.
    QString platformStorageDirectory;

    /// The documents folder, created when missing; on failure `userAlert` is sent and the path is still returned.
    QString docsStorageDirectory();
    /// The package extension: `strAppType`.
    QString appFileExtension() const { return strAppType; }
    /// The path prefix of the installation's own files: empty for the installed application.
    QString getAppPath() const { return {}; }

    /// The name without one trailing document extension (case counts): "Shop.wfp" gives "Shop".
    QString validateDocName(const QString& name) const;

    /// Records whether a collaborator is online; any pending invitation mark is dropped.
    void updateUser(const QString& userName, bool online);
    /// Forgets the current document; the account and the addresses stay.
    void clear();

    /// The link `getAllContacts` and `getSubscriptionDetails` post through; without one they fail.
    void setServerLink(ModelServerLink* link) { serverLink = link; }
    /// Requests the contact list; ends with `contactsLoaded`.
    void getAllContacts();
    /// Requests the account details; ends with `subscription`.
    void getSubscriptionDetails();

Q_SIGNALS:
    /// The documents folder could not be created: `type` "Warning" and the failure's text.
    void userAlert(const QString& type, const QString& message);
    void contactsLoaded();
    void subscription();

private:
    friend class ::Services;
    ManageModel();

    void post(const QString& url, std::function<void(const XmlNode& reply)> done);

    QString userId;
    QString storageDirectory;
    ModelServerLink* serverLink = nullptr;
};
