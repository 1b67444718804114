#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QHttpMultiPart;
class QNetworkReply;
class QNetworkRequest;

/// Requests to the outside services. They carry keys and tokens, so only https with a verified peer is
/// spoken, a redirect is followed only to the same https host and port, and nothing of a request is logged.
/// Certificates named by the settings are trusted beside the system's. The replies are children of this object, so
/// whoever owns it can tell that a request is under way.
class SecureRequests final : public QObject {
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit SecureRequests(QObject* parent = nullptr);

    /// Adds the PEM certificates of that file to those trusted; a missing file adds none.
    void trustCertificatesOf(const QString& path);

    /// Each answers a reply owned by the caller, or none for an address that is not https.
    QNetworkReply* get(const QUrl& address, const Headers& headers = {});
    QNetworkReply* post(const QUrl& address, const QByteArray& body, const Headers& headers = {});
    /// The reply takes the multipart body; without a reply it is deleted.
    QNetworkReply* post(const QUrl& address, QHttpMultiPart* body, const Headers& headers = {});

    /// "https://" + host + an already encoded path and query.
    static QUrl address(const QString& host, const QString& encodedPathAndQuery);
    /// A value for a query or a path segment: everything but letters, digits and "-._~" encoded.
    static QString encode(const QString& value);
    /// A path whose segments are encoded and whose slashes stay.
    static QString encodePath(const QString& path);

private:
    std::optional<QNetworkRequest> requestFor(const QUrl& address, const Headers& headers) const;
    QNetworkReply* watch(QNetworkReply* reply);

    QNetworkAccessManager network;
    QList<QSslCertificate> trusted;
};
