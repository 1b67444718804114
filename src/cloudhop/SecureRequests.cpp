/*
 * Builds and sends https requests through one network access manager. Each request first passes
 * requestFor, which refuses an unsuitable target and sets the TLS rules, the redirect policy and
 * the caller's headers; the reply then passes watch, which judges redirects as they arrive. The
 * extra certificates are read while a request is built, so trustCertificatesOf affects later
 * requests and not those already sent.
 */
#include "cloudhop/SecureRequests.h"

#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <optional>

SecureRequests::SecureRequests(QObject* parent)
    : QObject(parent)
    , network(this)
{
}

void SecureRequests::trustCertificatesOf(const QString& path)
{
    if (path.isEmpty())
        return;
    trusted += QSslCertificate::fromPath(path, QSsl::Pem);
}

QUrl SecureRequests::address(const QString& host, const QString& encodedPathAndQuery)
{
    return QUrl::fromEncoded((QStringLiteral("https://") + host + encodedPathAndQuery).toUtf8(), QUrl::TolerantMode);
}

QString SecureRequests::encode(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString SecureRequests::encodePath(const QString& path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

std::optional<QNetworkRequest> SecureRequests::requestFor(const QUrl& target, const Headers& headers) const
{
    if (!target.isValid() || target.scheme() != u"https" || target.host().isEmpty())
        return std::nullopt;
    QNetworkRequest request(target);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!trusted.isEmpty())
        ssl.addCaCertificates(trusted);
    request.setSslConfiguration(ssl);
    // Under this policy the manager waits for redirectAllowed before it follows a redirect, which
    // is what gives watch its say.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

QNetworkReply* SecureRequests::watch(QNetworkReply* reply)
{
    const QUrl origin = reply->request().url();
    connect(reply, &QNetworkReply::redirected, reply, [reply, origin](const QUrl& next) {
        const QUrl resolved = origin.resolved(next);
        if (resolved.scheme() == u"https" && resolved.host() == origin.host() && resolved.port(443) == origin.port(443))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    return reply;
}

QNetworkReply* SecureRequests::get(const QUrl& target, const Headers& headers)
{
    const std::optional<QNetworkRequest> request = requestFor(target, headers);
    return request ? watch(network.get(*request)) : nullptr;
}

QNetworkReply* SecureRequests::post(const QUrl& target, const QByteArray& body, const Headers& headers)
{
    std::optional<QNetworkRequest> request = requestFor(target, headers);
    if (!request)
        return nullptr;
    // A Content-Type among the caller's headers wins; the form type is only the default.
    if (!request->header(QNetworkRequest::ContentTypeHeader).isValid())
        request->setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Without a length a request with no body leaves some servers waiting for one.
    request->setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    return watch(network.post(*request, body));
}

QNetworkReply* SecureRequests::post(const QUrl& target, QHttpMultiPart* body, const Headers& headers)
{
    const std::optional<QNetworkRequest> request = requestFor(target, headers);
    if (!request) {
        delete body;
        return nullptr;
    }
    QNetworkReply* reply = network.post(*request, body);
    // The manager reads the body while it sends, so the body has to live as long as the reply; as
    // its child it is deleted with it.
    body->setParent(reply);
    return watch(reply);
}
