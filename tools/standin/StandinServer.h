#pragma once

#include "Accounts.h"
#include "DocumentStore.h"
#include "Envelope.h"
#include "HttpForm.h"
#include "MessageBroker.h"
#include "SharingStore.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QString>

class QHttpServerResponder;

/// The stand-in document server: answers the application's server endpoints on loopback from a data folder, keeps
/// accounts, sessions, rights and revisions, and, when asked to at start, lets tests inject failures through
/// "/_control/..." addresses on the same port.
class StandinServer final : public QAbstractHttpServer {
    Q_OBJECT

public:
    struct Options {
        QString dataFolder;
        QString commonFolder;
        bool testControls = false;
        bool verbose = false;
        int uploadWaitSeconds = 30;
        qint64 storageLimitBytes = 512ll * 1024 * 1024;
    };

    explicit StandinServer(Options options, QObject* parent = nullptr);

    /// Reads the data folder; false with a reason when it cannot serve from it.
    bool open(QString& error);
    /// Listens on loopback; 0 picks a free port. Returns the base address ending in "/", or empty.
    QString start(quint16 port);

    struct Call {
        QString endpoint;
        QString userId;
        QString sessionKey;
        HttpForm::Fields query;
        HttpForm::Fields form;
        QByteArray body;
        QByteArray contentType;
        /// The query as sent, for names that repeat.
        QByteArray rawQuery;
    };

    struct Reply {
        QByteArray body;
        QByteArray contentType = "text/xml; charset=utf-8";
        int httpStatus = 200;
        QByteArray setCookie;

        static Reply xml(const Envelope& envelope);
    };

    enum class Access { Open, Session };
    using Handler = Reply (StandinServer::*)(const Call&);
    struct Endpoint {
        const char* name;
        Access access;
        Handler handler;
    };

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Fault {
        enum class Kind { Fail, Stall, Drop } kind = Kind::Fail;
        int times = 1;
        QString status;
        QString code;
        QString message;
        int httpStatus = 0;
        int delayMs = -1;
        bool afterWork = false;
    };

    static const Endpoint* findEndpoint(const QString& name);
    std::optional<Fault> takeFault(const QString& endpoint);
    Call readCall(const QHttpServerRequest& request, const QString& name, const HttpForm::Fields& query) const;
    void answerWithFault(const QHttpServerRequest& request, QTcpSocket* socket, const Endpoint& endpoint,
        const Call& call, const Fault& fault);
    Reply serve(const Endpoint& endpoint, Call call);
    Reply control(const QString& command, const HttpForm::Fields& query);
    void respond(const QHttpServerRequest& request, QTcpSocket* socket, const Reply& reply);
    void respondLater(const QHttpServerRequest& request, QTcpSocket* socket, Reply reply, int delayMs);
    void drop(const QHttpServerRequest& request, QTcpSocket* socket);

    // Endpoints, one row each in the table of StandinEndpoints.cpp.
    Reply appsInfo(const Call& call);
    Reply authKey(const Call& call);
    Reply login(const Call& call);
    Reply registerUser(const Call& call);
    Reply logout(const Call& call);
    Reply documentList(const Call& call);
    Reply documentDetails(const Call& call);
    Reply downloadResources(const Call& call);
    Reply uploadNewDocument(const Call& call);
    Reply updateXmlResources(const Call& call);
    Reply copyCommonResources(const Call& call);
    Reply saveResourceZip(const Call& call);
    Reply docAlert(const Call& call);
    Reply rename(const Call& call);
    Reply deleteDocuments(const Call& call);
    Reply accountDetails(const Call& call);
    Reply documentResource(const Call& call);
    Reply updateComments(const Call& call);
    Reply purgeRevisions(const Call& call);
    Reply openWebDocument(const Call& call);
    Reply sharedUsers(const Call& call);
    Reply updateSharedUsers(const Call& call);
    Reply sendInvite(const Call& call);
    Reply allContacts(const Call& call);
    Reply addContacts(const Call& call);
    Reply deleteContact(const Call& call);

    Reply applyChangeSet(const Call& call, const QStringList& files);
    /// The document of `docId` when the user holds the right, else the refusal to send.
    const DocumentStore::Document* documentFor(const Call& call, bool needEdit, Reply& refusal);
    qint64 usedSpace(const QString& userId) const;
    /// The document of `docId` when the caller owns it, else the refusal to send.
    const DocumentStore::Document* ownedDocument(const Call& call, Reply& refusal);
    SharingStore::Sharing sharingOf(const DocumentStore::Document& document) const;

    static const Endpoint kEndpoints[];

    Options options;
    Accounts accounts;
    DocumentStore store;
    MessageBroker broker;
    SharingStore sharing;
    QString baseAddress;
    QHash<QString, QList<Fault>> faults;
    QHash<QString, int> served;
};
