#include "cloudhop/OAuthHelper.h"

#include "base/XmlIO.h"
#include "cloudhop/CloudHopConstants.h"
#include "storage/ValidateLogin.h"

#include <QDateTime>
#include <QUrl>
#include <QUuid>

namespace {

const QString kBoxToken = QStringLiteral("boxAouthToken");
const QString kDropBoxToken = QStringLiteral("dropBoxAouthToken");
const QString kDropBoxSecret = QStringLiteral("dropBoxAouthTokenSecret");

QString timestamp()
{
    return QString::number(QDateTime::currentSecsSinceEpoch());
}

QString nonce()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

QString OAuthHelper::oauthEncode(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!*'()"));
}

QStringList OAuthHelper::formValues(const QByteArray& reply)
{
    QStringList values;
    for (const QByteArray& pair : reply.trimmed().split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            continue;
        QByteArray value = pair.mid(equals + 1);
        value.replace('+', ' ');
        values.append(QUrl::fromPercentEncoding(value));
    }
    return values;
}

QByteArray OAuthHelper::buildURLRequestHeader(const QString& address, const QMap<QString, QString>& parameters,
    const QString& consumerKey, const QString& consumerSecret, const QString& token, const QString& tokenSecret,
    const QString& method, const QString& realm, const QString& signatureMethod)
{
    Q_UNUSED(address);
    Q_UNUSED(method);
    Q_UNUSED(realm);
    QMap<QString, QString> all = parameters;
    all.insert(QStringLiteral("oauth_nonce"), nonce());
    all.insert(QStringLiteral("oauth_timestamp"), timestamp());
    all.insert(QStringLiteral("oauth_consumer_key"), consumerKey);
    all.insert(QStringLiteral("oauth_signature_method"), signatureMethod);
    if (!token.isEmpty())
        all.insert(QStringLiteral("oauth_token"), token);
    all.insert(QStringLiteral("oauth_signature"), consumerSecret + u'&' + tokenSecret);
    QStringList pairs;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.key().startsWith(u"oauth"))
            pairs.append(it.key() + QStringLiteral("=\"") + oauthEncode(it.value()) + u'"');
    }
    return (QStringLiteral("OAuth ") + pairs.join(u',')).toUtf8();
}

bool OAuthHelper::storedAouthToken(const QString& appType, const QByteArray& reply)
{
    if (appType == CloudHopConstants::STR_APP_TYPE_BOXNET) {
        const XmlParseResult parsed = parseXml(reply, {.keepWhitespace = false});
        if (!parsed.ok() || parsed.root.firstElement(u"status").text() != u"get_auth_token_ok")
            return false;
        const QString found = parsed.root.firstElement(u"auth_token").text();
        if (found.isEmpty())
            return false;
        boxAouthToken = found;
        save(kBoxToken, boxAouthToken);
        return true;
    }
    if (appType == CloudHopConstants::STR_APP_TYPE_DROPBOX) {
        const QStringList values = formValues(reply);
        if (values.size() < 2 || values.at(0).isEmpty() || values.at(1).isEmpty())
            return false;
        dropBoxAouthTokenSecret = values.at(0);
        dropBoxAouthToken = values.at(1);
        save(kDropBoxToken, dropBoxAouthToken);
        save(kDropBoxSecret, dropBoxAouthTokenSecret);
        return true;
    }
    return false;
}

bool OAuthHelper::checkStoredAouthToken(const QString& appType)
{
    if (appType == CloudHopConstants::STR_APP_TYPE_BOXNET) {
        const QString saved = readSaved(kBoxToken);
        if (saved.isEmpty())
            return false;
        boxAouthToken = saved;
        return true;
    }
    if (appType == CloudHopConstants::STR_APP_TYPE_DROPBOX) {
        const QString saved = readSaved(kDropBoxToken);
        const QString secret = readSaved(kDropBoxSecret);
        if (saved.isEmpty() || secret.isEmpty())
            return false;
        dropBoxAouthToken = saved;
        dropBoxAouthTokenSecret = secret;
        return true;
    }
    return false;
}

void OAuthHelper::clear()
{
    boxAouthToken.clear();
    dropBoxAouthToken.clear();
    dropBoxAouthTokenSecret.clear();
}

QString OAuthHelper::readSaved(const QString& entry)
{
    if (credentials) {
        if (const std::optional<QString> saved = credentials->readPassword(STORE_NAME + u'/' + entry))
            return *saved;
    }
    return runOnly.value(entry);
}

void OAuthHelper::save(const QString& entry, const QString& value)
{
    runOnly.insert(entry, value);
    if (credentials)
        credentials->writePassword(STORE_NAME + u'/' + entry, value);
}
