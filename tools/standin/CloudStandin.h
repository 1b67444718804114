#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QHttpServerResponder;

/// Stand-ins of the two cloud storage services and of the photo search, on one https port of loopback. Every
/// host setting of the application points at it. A sign-in is completed by the "Allow" link of the
/// authorisation page, or without a browser through "/_control/cloud/authorize"; "/_control/cloud/log" tells
/// what was asked and "/_control/cloud/uploads" what was stored. It speaks only what the application asks of
/// the services.
class CloudStandin final : public QAbstractHttpServer {
    Q_OBJECT

public:
    struct Keys {
        QString boxNet = QStringLiteral("standinboxkey0000000000000000000");
        QString dropBox = QStringLiteral("standindropkey0");
        QString dropBoxSecret = QStringLiteral("standindropsec0");
        QString flickr = QStringLiteral("standinflickrkey");
    };

    explicit CloudStandin(Keys keys, QObject* parent = nullptr);

    /// Listens with that certificate and key on loopback; 0 picks a free port. Returns "127.0.0.1:PORT", or
    /// empty with a reason.
    QString start(const QString& certificateFile, const QString& keyFile, quint16 port, QString& error);

    struct Reply {
        QByteArray body;
        QByteArray contentType = "text/xml; charset=utf-8";
        int httpStatus = 200;
    };

    struct Request {
        QByteArray method;
        QString path; ///< decoded
        QString rawTarget; ///< path and query as sent
        QHash<QString, QString> query;
        QHash<QString, QString> oauth; ///< the Authorization header's pairs, decoded
        QByteArray contentType;
        QByteArray body;
    };

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Upload {
        QString service;
        QString folder;
        QString fileName;
        QByteArray data;
    };

    Reply serve(const Request& request);
    Reply control(const QString& command, const QHash<QString, QString>& query);
    Reply boxRest(const Request& request);
    Reply boxUpload(const Request& request);
    Reply dropBoxRequestToken(const Request& request);
    Reply dropBoxAccessToken(const Request& request);
    Reply dropBoxMetadata(const Request& request);
    Reply dropBoxUpload(const Request& request);
    Reply photoRest(const Request& request);
    Reply photoPicture(const Request& request);
    Reply authorisationPage(const QString& allowAddress, const QString& code);
    Reply allow(const QString& code);
    bool dropBoxSigned(const Request& request, bool accessToken) const;
    /// The ticket or request token that a token request waits on while it is not yet authorised, else empty.
    QString waitingSignIn(const Request& request) const;
    void hold(const QString& code, const QHttpServerRequest& httpRequest, QTcpSocket* socket, Request request);
    void release(const QString& code);
    void answer(QHttpServerResponder& responder, const Request& request, const Reply& reply);

    struct Held;

    Keys keys;
    QHash<QString, QString> boxTickets; ///< ticket -> the token once authorised, else empty
    QHash<QString, QString> dropRequests; ///< request token -> its secret
    QHash<QString, QString> dropAuthorised; ///< request token -> access token
    QHash<QString, QString> dropSecrets; ///< access token -> its secret
    QStringList boxTokens;
    bool authoriseAll = false;
    QHash<QString, QString> failNext; ///< service -> the status its next upload answers
    QStringList log;
    QList<Upload> uploads;
    int counter = 0;
    /// How long a token request of a sign-in not yet authorised waits for the browser's "Allow"; 0 answers at once.
    int browserWaitMs = 0;
    QList<std::shared_ptr<Held>> held;
};
