#pragma once

#include "base/XmlNode.h"
#include "cloudhop/CloudSettings.h"
#include "cloudhop/SecureRequests.h"
#include "export/WFExport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkReply;

/// The client of one cloud service ("boxNet" or "dropBox"): signs the user in through the system browser,
/// lists the sub-folders of one remote folder at a time and uploads exported files into a folder in one
/// multipart request. One request is under way at a time; a newer one drops the older one's reply.
///
/// While a sign-in waits for the browser the client asks for the token at once and then every few seconds, quietly,
/// besides asking on each return to the application: the desktop does not always tell that the user came back.
/// Only the answer to a return reports a failure.
///
/// A listing is a `folders` element (`id`, `name`; empty for the root) with one `folder` child (`id`, `name`)
/// per sub-folder; a null node means none could be read. After `clear` the client answers nothing.
class CloudHop final : public QObject {
    Q_OBJECT

public:
    using Browser = std::function<bool(const QUrl&)>;

    CloudHop(const QString& appType, CloudSettings settings, QObject* parent = nullptr);
    ~CloudHop() override;

    QString appType() const { return strAppType; }

    /// Opens authorisation pages; the system browser unless replaced.
    void setBrowser(Browser browser) { openBrowser = std::move(browser); }
    /// How long the client waits between two quiet token requests.
    void setPollInterval(int milliseconds) { pollTimer.setInterval(milliseconds); }

    /// Starts the sign-in. With a saved token `loginComplete` is emitted before this returns.
    void init(const QString& boxNetKey, const QString& dropBoxKey, const QString& dropBoxSecret);
    void getBoxFolderDetails(const QString& folderId);
    void initByteArrayUpload(const QList<ExportedFile>& files, const QString& folderId);
    void clear();

    /// The user came back from the browser: while a sign-in waits, asks the service for the token. Called on
    /// the application's activation.
    void applicationActivated();

Q_SIGNALS:
    void loginComplete(const QString& result);
    void documentListLoaded(const XmlNode& listing);
    void uploadComplete(const QString& result);

private:
    bool isBoxNet() const;
    void requestTicket();
    void ticketArrived(QNetworkReply* reply);
    /// A quiet request reports only a success.
    void requestToken(bool quiet);
    void tokenArrived(QNetworkReply* reply);
    void listingArrived(QNetworkReply* reply);
    void uploadArrived(QNetworkReply* reply);
    void startWaiting();
    void stopWaiting();
    /// Makes `reply` the one request under way; its end calls `done` unless a newer request came first.
    void track(QNetworkReply* reply, void (CloudHop::*done)(QNetworkReply*));
    void dropRequest();
    QByteArray dropBoxHeader(const QString& token = {}, const QString& tokenSecret = {}) const;

    XmlNode boxListing(const QByteArray& body) const;
    XmlNode dropBoxListing(const QByteArray& body) const;

    QString strAppType;
    CloudSettings settings;
    SecureRequests requests;
    Browser openBrowser;
    QString boxNetKey;
    QString dropBoxKey;
    QString dropBoxSecret;
    QString ticket;
    QString strRequestToken;
    QString strRequestTokenSecret;
    QString folderId;
    XmlNode lastListing;
    QPointer<QNetworkReply> pending;
    QMetaObject::Connection activation;
    QTimer pollTimer;
    bool boolWaiting = false;
    bool boolQuietRequest = false;
    bool cleared = false;
};
