/*
 * Turns questions to the photo service into web requests and their XML replies into signals. The
 * two photo queries and the user look-up share one path: `call` builds the address and starts the
 * request, `whenCurrent` waits for the end and drops stale replies, and a small handler parses the
 * body. `loadPicture` has a finished address already, so it skips `call`. A failed request reaches
 * its handler as an empty body, so the receiver gets an empty result rather than silence.
 */
#include "ui/dialogs/PhotoSearch.h"

#include "base/XmlIO.h"

#include <QNetworkReply>

namespace {

// Values put into a path or query pass through here first; fixed parts and argument names are
// appended as they stand.
QString segment(const QString& value)
{
    return SecureRequests::encode(value);
}

} // namespace

// Server "65", id "123" and secret "ab" give the path "/65/123_ab_t.jpg"; `picture` differs just
// in lacking "_t".
QUrl PhotoSearch::Photo::thumbnail() const
{
    return SecureRequests::address(
        photoHost, u'/' + segment(server) + u'/' + segment(id) + u'_' + segment(secret) + QStringLiteral("_t.jpg"));
}

QUrl PhotoSearch::Photo::picture() const
{
    return SecureRequests::address(
        photoHost, u'/' + segment(server) + u'/' + segment(id) + u'_' + segment(secret) + QStringLiteral(".jpg"));
}

PhotoSearch::PhotoSearch(CloudSettings given, QObject* parent)
    : QObject(parent)
    , settings(std::move(given))
    , requests(this)
{
    // Reads the member, since `given` was moved from in the initialiser list.
    requests.trustCertificatesOf(settings.trustedCertificates);
}

QNetworkReply* PhotoSearch::call(const QString& method, const QList<QPair<QString, QString>>& arguments)
{
    QString query = QStringLiteral("/services/rest/?method=") + segment(method) + QStringLiteral("&api_key=")
        + segment(settings.flickrKey);
    for (const auto& [name, value] : arguments)
        query += u'&' + name + u'=' + segment(value);
    return requests.get(SecureRequests::address(settings.flickrApiHost, query));
}

void PhotoSearch::whenCurrent(QNetworkReply* reply, std::function<void(const QByteArray&, bool)> handle)
{
    // Without a reply there is no finished signal to wait for, so the handler runs at once, before
    // the caller returns.
    if (!reply) {
        handle({}, false);
        return;
    }
    // Copied now, so that the lambda compares the generation of the question with the one current
    // when the reply ends.
    const int asked = intGeneration;
    connect(reply, &QNetworkReply::finished, this, [this, reply, asked, handle = std::move(handle)] {
        // Comes before the stale check so that dropped replies are freed too; deletion waits for
        // the event loop, so the body can still be read below.
        reply->deleteLater();
        if (asked != intGeneration)
            return;
        const bool ok = reply->error() == QNetworkReply::NoError;
        handle(ok ? reply->readAll() : QByteArray(), ok);
    });
}

void PhotoSearch::search(const QString& text)
{
    whenCurrent(
        call(QStringLiteral("flickr.photos.search"),
            {{QStringLiteral("text"), text}, {QStringLiteral("tag_mode"), QStringLiteral("any")},
                {QStringLiteral("license"), QStringLiteral("4")},
                {QStringLiteral("extras"), QStringLiteral("owner_name")},
                {QStringLiteral("per_page"), QStringLiteral("30")}, {QStringLiteral("page"), QStringLiteral("1")},
                {QStringLiteral("sort"), QStringLiteral("interestingness-desc")}}),
        [this](const QByteArray& body, bool) { photosReply(body); });
}

void PhotoSearch::findUser(const QString& userName)
{
    whenCurrent(call(QStringLiteral("flickr.people.findByUsername"), {{QStringLiteral("username"), userName}}),
        [this](const QByteArray& body, bool) {
            const XmlParseResult parsed = parseXml(body, {.keepWhitespace = false});
            const XmlNode user = parsed.ok() && parsed.root.attribute(u"stat") == u"ok"
                ? parsed.root.firstElement(u"user")
                : XmlNode();
            // "nsid" is preferred and "id" is the fallback; when both are missing the empty id
            // becomes `nullopt`.
            const QString id = user ? user.attribute(u"nsid", user.attribute(u"id")) : QString();
            Q_EMIT userArrived(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
        });
}

void PhotoSearch::publicPhotos(const QString& userId)
{
    whenCurrent(call(QStringLiteral("flickr.people.getPublicPhotos"),
                    {{QStringLiteral("user_id"), userId}, {QStringLiteral("per_page"), QStringLiteral("30")}}),
        [this](const QByteArray& body, bool) { photosReply(body); });
}

// Shared by `search` and `publicPhotos`. A failed request, unreadable XML or a status other than
// "ok" leaves the list empty, and the signal is still sent.
void PhotoSearch::photosReply(const QByteArray& body)
{
    QList<Photo> photos;
    const XmlParseResult parsed = parseXml(body, {.keepWhitespace = false});
    if (parsed.ok() && parsed.root.attribute(u"stat") == u"ok") {
        for (const XmlNode& photo : parsed.root.firstElement(u"photos").elements(u"photo")) {
            photos.append({.id = photo.attribute(u"id"),
                .server = photo.attribute(u"server"),
                .secret = photo.attribute(u"secret"),
                .title = photo.attribute(u"title"),
                .photoHost = settings.flickrPhotoHost});
        }
    }
    Q_EMIT photosArrived(photos);
}

void PhotoSearch::loadPicture(const QUrl& address, std::function<void(const QImage&)> done)
{
    whenCurrent(requests.get(address), [done = std::move(done)](const QByteArray& body, bool) {
        // Decoded by content: the service's suffix says nothing of what a reply holds.
        done(QImage::fromData(body));
    });
}
