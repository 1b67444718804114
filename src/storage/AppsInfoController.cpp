/*
 * Fetches the server's application information and spreads it over this controller and the
 * session: size and waiting limits, messaging channels and server addresses. init sends the
 * request and handles one reply, and populateAppsInfo does the reading. appsInfoComplete is
 * emitted after a failed request too, then with a null node.
 */
#include "storage/AppsInfoController.h"

#include "base/ManageModel.h"
#include "storage/ManageConstants.h"

#include <cmath>

namespace {

// Missing, unreadable or non-finite text gives 0, and so does any size from 1e9 up, which keeps
// the conversion within int. Fractions are cut off: "12.9" becomes 12.
int wholeNumber(const XmlNode& element)
{
    bool ok = false;
    const double value = element ? element.text().trimmed().toDouble(&ok) : 0;
    return ok && std::isfinite(value) && std::abs(value) < 1e9 ? int(value) : 0;
}

/// The address followed by "/", unless it would take a secure address to a plain one.
void replaceAddress(QString& stored, const XmlNode& server)
{
    if (!server)
        return;
    const QString address = server.attribute(u"url") + u'/';
    if (stored.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        && !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return;
    stored = address;
}

} // namespace

void AppsInfoController::init()
{
    // The handler must disconnect itself, but its connection exists only once connect() has
    // returned, so both share it through a pointer. Without the disconnect, a second init would
    // handle its reply twice.
    const auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &DataController::result, this, [this, connection](const RequestResult& record) {
        disconnect(*connection);
        XmlNode appsInfo;
        if (record.ok() && record.xmlResult)
            appsInfo = record.xmlResult.firstElement(u"appsinfo");
        if (appsInfo)
            populateAppsInfo(appsInfo);
        Q_EMIT appsInfoComplete(appsInfo);
    });
    send(ManageModel::instance().appBaseURL + ManageConstants::STR_URL_APPS_INFO, std::nullopt, ResultKind::Xml);
}

void AppsInfoController::populateAppsInfo(const XmlNode& appsInfo)
{
    ManageModel& session = ManageModel::instance();
    const XmlNode general = appsInfo.firstElement(u"general-info");
    intProfileImageSize = wholeNumber(general ? general.firstElement(u"max-profile-image-size-kb") : XmlNode());
    session.intUploadWaitTime
        = wholeNumber(general ? general.firstElement(u"doc-upload-wait-time-seconds") : XmlNode());

    const XmlNode messaging = appsInfo.firstElement(u"messaging");
    const XmlNode channels = messaging ? messaging.firstElement(u"channels") : XmlNode();
    QList<MessagingChannel> list;
    const QString supported = channels ? channels.attribute(u"supported") : QString();
    // An empty list has nothing to connect to; leave collaboration without channels.
    if (!supported.trimmed().isEmpty()) {
        for (const QString& piece : supported.split(u',')) {
            // "a|b,c" gives two channels, "a" with the URI "b" and "c" with an empty URI, because
            // value() returns an empty string past the end.
            const QStringList parts = piece.split(u'|');
            list.append({.channelId = parts.value(0), .channelURI = parts.value(1)});
        }
    }
    // Assigned even when empty, so channels from an earlier reply do not linger.
    session.arrChannels = list;

    if (const XmlNode servers = appsInfo.firstElement(u"serverinfo")) {
        replaceAddress(session.appBaseURL, servers.firstElement(u"base-server"));
        replaceAddress(session.appStaticURL, servers.firstElement(u"static-file-server"));
    }
}
