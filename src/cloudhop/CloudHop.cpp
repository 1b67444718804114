#include "cloudhop/CloudHop.h"

#include "base/XmlIO.h"
#include "cloudhop/CloudHopConstants.h"
#include "cloudhop/OAuthHelper.h"
#include "platform/SystemBrowser.h"
#include "storage/ManageConstants.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUuid>

namespace {

using C = CloudHopConstants;

constexpr int kPollIntervalMs = 2000;

QString lastSegment(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool transferFailed(QNetworkReply* reply)
{
    return reply->error() != QNetworkReply::NoError;
}

/// A multipart header value may hold neither quotes nor line breaks; encode what could end it.
QByteArray partFileName(const QString& name)
{
    return QUrl::toPercentEncoding(name, " ()[]!$'*+,=@~");
}

} // namespace

CloudHop::CloudHop(const QString& appType, CloudSettings given, QObject* parent)
    : QObject(parent)
    , strAppType(appType)
    , settings(std::move(given))
    , requests(this)
    , openBrowser([](const QUrl& page) { return SystemBrowser::open(page); })
{
    requests.trustCertificatesOf(settings.trustedCertificates);
    pollTimer.setSingleShot(true);
    pollTimer.setInterval(kPollIntervalMs);
    connect(&pollTimer, &QTimer::timeout, this, [this] {
        if (!cleared && boolWaiting && !pending)
            requestToken(true);
    });
}

CloudHop::~CloudHop()
{
    dropRequest();
    stopWaiting();
}

bool CloudHop::isBoxNet() const
{
    return strAppType == C::STR_APP_TYPE_BOXNET;
}

void CloudHop::init(const QString& boxKey, const QString& dropKey, const QString& dropSecret)
{
    if (cleared)
        return;
    dropRequest();
    boxNetKey = boxKey;
    dropBoxKey = dropKey;
    dropBoxSecret = dropSecret;
    if (OAuthHelper::instance().checkStoredAouthToken(strAppType)) {
        Q_EMIT loginComplete(ManageConstants::STR_SUCCESS);
        return;
    }
    requestTicket();
}

void CloudHop::requestTicket()
{
    QNetworkReply* reply = nullptr;
    if (isBoxNet()) {
        reply = requests.get(
            SecureRequests::address(settings.boxNetApiHost, C::URL_GET_BOX_TICKET + SecureRequests::encode(boxNetKey)));
    } else {
        const QString query = QStringLiteral("oauth_consumer_key=") + SecureRequests::encode(dropBoxKey)
            + QStringLiteral("&oauth_nonce=") + QUuid::createUuid().toString(QUuid::WithoutBraces)
            + QStringLiteral("&oauth_timestamp=") + QString::number(QDateTime::currentSecsSinceEpoch())
            + QStringLiteral("&oauth_signature_method=PLAINTEXT&oauth_signature=")
            + SecureRequests::encode(dropBoxSecret) + QStringLiteral("%26");
        reply = requests.get(SecureRequests::address(settings.dropBoxApiHost, C::URL_DROPBOX_REQUST_TOKEN + query));
    }
    if (!reply) {
        Q_EMIT loginComplete(ManageConstants::STR_FAULT);
        return;
    }
    track(reply, &CloudHop::ticketArrived);
}

void CloudHop::ticketArrived(QNetworkReply* reply)
{
    if (transferFailed(reply)) {
        Q_EMIT loginComplete(ManageConstants::STR_FAULT);
        return;
    }
    const QByteArray body = reply->readAll();
    QUrl page;
    if (isBoxNet()) {
        const XmlParseResult parsed = parseXml(body, {.keepWhitespace = false});
        ticket = parsed.ok() ? parsed.root.firstElement(u"ticket").text() : QString();
        page = SecureRequests::address(
            settings.boxNetApiHost, C::URL_GET_BOX_AUTHORIZE_URL + SecureRequests::encode(ticket));
    } else {
        const QStringList values = OAuthHelper::formValues(body);
        strRequestTokenSecret = values.value(0);
        strRequestToken = values.value(1);
        page = SecureRequests::address(
            settings.dropBoxWebHost, C::URL_DROPBOX_AUTHORIZE_TOKEN + SecureRequests::encode(strRequestToken));
    }
    startWaiting();
    if (openBrowser)
        openBrowser(page);
    requestToken(true);
}

void CloudHop::startWaiting()
{
    boolWaiting = true;
    if (activation)
        return;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        activation = connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                applicationActivated();
        });
    }
}

void CloudHop::stopWaiting()
{
    boolWaiting = false;
    disconnect(activation);
    activation = {};
    pollTimer.stop();
}

void CloudHop::applicationActivated()
{
    if (cleared || !boolWaiting)
        return;
    requestToken(false);
}

void CloudHop::requestToken(bool quiet)
{
    pollTimer.stop();
    QNetworkReply* reply = nullptr;
    if (isBoxNet()) {
        reply = requests.get(SecureRequests::address(settings.boxNetApiHost,
            C::URL_GET_BOX_AUTH_TOKEN + SecureRequests::encode(boxNetKey) + QStringLiteral("&ticket=")
                + SecureRequests::encode(ticket)));
    } else {
        reply = requests.post(SecureRequests::address(settings.dropBoxApiHost, C::URL_DROPBOX_ACCESS_TOKEN),
            QByteArray(), {{"Authorization", dropBoxHeader(strRequestToken, strRequestTokenSecret)}});
    }
    if (!reply) {
        Q_EMIT loginComplete(ManageConstants::STR_FAULT);
        return;
    }
    boolQuietRequest = quiet;
    track(reply, &CloudHop::tokenArrived);
}

void CloudHop::tokenArrived(QNetworkReply* reply)
{
    if (transferFailed(reply) || !OAuthHelper::instance().storedAouthToken(strAppType, reply->readAll())) {
        // Keep waiting: a user who authorises on a later visit to the browser is signed in on that return.
        pollTimer.start();
        if (!boolQuietRequest)
            Q_EMIT loginComplete(ManageConstants::STR_FAULT);
        return;
    }
    stopWaiting();
    Q_EMIT loginComplete(ManageConstants::STR_SUCCESS);
}

QByteArray CloudHop::dropBoxHeader(const QString& token, const QString& tokenSecret) const
{
    return OAuthHelper::instance().buildURLRequestHeader({}, {}, dropBoxKey, dropBoxSecret, token, tokenSecret);
}

void CloudHop::getBoxFolderDetails(const QString& id)
{
    if (cleared)
        return;
    dropRequest();
    OAuthHelper& tokens = OAuthHelper::instance();
    QNetworkReply* reply = nullptr;
    if (isBoxNet()) {
        const QString folder = id.isEmpty() ? QStringLiteral("0") : id;
        reply = requests.get(SecureRequests::address(settings.boxNetApiHost,
            C::URL_GET_BOX_FOLDER_TREE + SecureRequests::encode(boxNetKey) + QStringLiteral("&auth_token=")
                + SecureRequests::encode(tokens.boxAouthToken) + QStringLiteral("&folder_id=")
                + SecureRequests::encode(folder) + QStringLiteral("&params%5B%5D=onelevel&params%5B%5D=nozip")));
    } else {
        reply = requests.get(SecureRequests::address(
                                 settings.dropBoxApiHost, C::URL_DROPBOX_FOLDER_TREE + SecureRequests::encodePath(id)),
            {{"Authorization", dropBoxHeader(tokens.dropBoxAouthToken, tokens.dropBoxAouthTokenSecret)}});
    }
    if (!reply) {
        Q_EMIT documentListLoaded({});
        return;
    }
    track(reply, &CloudHop::listingArrived);
}

void CloudHop::listingArrived(QNetworkReply* reply)
{
    const QByteArray body = transferFailed(reply) ? QByteArray() : reply->readAll();
    lastListing = body.isEmpty() ? XmlNode() : isBoxNet() ? boxListing(body) : dropBoxListing(body);
    Q_EMIT documentListLoaded(lastListing);
}

XmlNode CloudHop::boxListing(const QByteArray& body) const
{
    const XmlParseResult parsed = parseXml(body, {.keepWhitespace = false});
    if (!parsed.ok())
        return {};
    const XmlNode listed = parsed.root.firstElement(u"tree").firstElement(u"folder");
    if (!listed)
        return {};
    XmlNode listing;
    for (const XmlNode& candidate : parsed.root.descendants(u"folders")) {
        listing = candidate.deepCopy();
        break;
    }
    if (!listing)
        listing = XmlNode::element(QStringLiteral("folders"));
    const QString id = listed.attribute(u"id");
    listing.setAttribute(QStringLiteral("id"), id == u"0" ? QString() : id);
    listing.setAttribute(QStringLiteral("name"), listed.attribute(u"name"));
    return listing;
}

XmlNode CloudHop::dropBoxListing(const QByteArray& body) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject root = document.object();
    if (!root.value(u"path").isString())
        return {};
    const QString path = root.value(u"path").toString();
    XmlNode listing = XmlNode::element(QStringLiteral("folders"));
    listing.setAttribute(QStringLiteral("id"), path == u"/" ? QString() : path);
    listing.setAttribute(QStringLiteral("name"), lastSegment(path));
    for (const QJsonValue value : root.value(u"contents").toArray()) {
        const QJsonObject entry = value.toObject();
        if (!entry.value(u"is_dir").toBool())
            continue;
        const QString entryPath = entry.value(u"path").toString();
        XmlNode folder = XmlNode::element(QStringLiteral("folder"));
        folder.setAttribute(QStringLiteral("id"), entryPath);
        folder.setAttribute(QStringLiteral("name"), lastSegment(entryPath));
        listing.appendChild(folder);
    }
    return listing;
}

void CloudHop::initByteArrayUpload(const QList<ExportedFile>& files, const QString& id)
{
    if (cleared)
        return;
    dropRequest();
    folderId = id;
    if (files.isEmpty()) {
        Q_EMIT uploadComplete(ManageConstants::STR_SUCCESS);
        return;
    }
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const ExportedFile& file : files) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
            QByteArrayLiteral("form-data; name=\"file\"; filename=\"") + partFileName(file.fileName) + '"');
        part.setRawHeader("Content-Type", QByteArrayLiteral("application/octet-stream"));
        part.setBody(file.fileData);
        body->append(part);
    }
    OAuthHelper& tokens = OAuthHelper::instance();
    QNetworkReply* reply = nullptr;
    if (isBoxNet()) {
        reply = requests.post(SecureRequests::address(settings.boxNetUploadHost,
                                  C::URL_GET_BOX_FILE_UPLOAD + SecureRequests::encode(tokens.boxAouthToken) + u'/'
                                      + SecureRequests::encode(id.isEmpty() ? QStringLiteral("0") : id)),
            body);
    } else {
        const QString folder = id.isEmpty() ? QString() : SecureRequests::encodePath(id) + u'/';
        const QMap<QString, QString> parameters{
            {QStringLiteral("file"), QString()}, {QStringLiteral("overwrite"), QStringLiteral("true")}};
        reply = requests.post(SecureRequests::address(settings.dropBoxContentHost, C::URL_DROPBOX_FILE_UPLOAD + folder),
            body,
            {{"Authorization",
                tokens.buildURLRequestHeader({}, parameters, dropBoxKey, dropBoxSecret, tokens.dropBoxAouthToken,
                    tokens.dropBoxAouthTokenSecret)}});
    }
    if (!reply) {
        Q_EMIT uploadComplete(ManageConstants::STR_FAULT);
        return;
    }
    track(reply, &CloudHop::uploadArrived);
}

void CloudHop::uploadArrived(QNetworkReply* reply)
{
    if (transferFailed(reply)) {
        Q_EMIT uploadComplete(ManageConstants::STR_FAULT);
        return;
    }
    // Box.net answers a refused upload with a status that does not end in "_ok"; the transfer alone
    // would count it as stored.
    if (isBoxNet()) {
        const XmlParseResult parsed = parseXml(reply->readAll(), {.keepWhitespace = false});
        const XmlNode status = parsed.ok() ? parsed.root.firstElement(u"status") : XmlNode();
        if (status && !status.text().trimmed().endsWith(u"_ok")) {
            Q_EMIT uploadComplete(ManageConstants::STR_FAULT);
            return;
        }
    }
    Q_EMIT uploadComplete(ManageConstants::STR_SUCCESS);
}

void CloudHop::track(QNetworkReply* reply, void (CloudHop::*done)(QNetworkReply*))
{
    pending = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
        reply->deleteLater();
        if (pending != reply)
            return;
        pending.clear();
        (this->*done)(reply);
    });
}

void CloudHop::dropRequest()
{
    if (!pending)
        return;
    QNetworkReply* reply = pending;
    pending.clear();
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void CloudHop::clear()
{
    cleared = true;
    dropRequest();
    stopWaiting();
    OAuthHelper::instance().clear();
    strAppType.clear();
    boxNetKey.clear();
    dropBoxKey.clear();
    dropBoxSecret.clear();
    ticket.clear();
    strRequestToken.clear();
    strRequestTokenSecret.clear();
    folderId.clear();
}
