#pragma once

#include "base/Services.h"
#include "storage/RequestResult.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

class QNetworkAccessManager;

/// The query string of a server address: name=value pairs after a "?", each value percent-encoded in UTF-8,
/// so that "&", "=", "+" and blanks reach the server as typed.
class ServerQuery {
public:
    ServerQuery& add(const QString& name, const QString& value);
    ServerQuery& add(const QString& name, qint64 value) { return add(name, QString::number(value)); }
    /// "?a=1&b=2", or empty without pairs.
    QString text() const;

private:
    QString pairs;
};

/// Form fields in the order given; names with an index in brackets ("filterName[0]") are plain names.
using FormFields = QList<std::pair<QString, QString>>;

/// The reply check: turns a reply body into its `RequestResult` through the envelope's `status`, `code` and
/// `msg`. Whitespace-only text is dropped for this parse alone.
namespace ValidateResponse {
/// An empty body is a success without a root; any other body that holds no well-formed element, a proxy's
/// plain-text error page for one, is a server failure.
RequestResult isResponseStatusOK(const QByteArray& body);
/// The record of a request that got no reply, by whether the network is thought up.
RequestResult transportFailure();
} // namespace ValidateResponse

/// The network access every server request shares, so the session cookie set at sign-in goes with every
/// later request. Its requests are children of the application object while they run.
class ServerNetwork final {
public:
    static ServerNetwork& instance() { return Services::current().get<ServerNetwork>(); }
    ~ServerNetwork();
    ServerNetwork(const ServerNetwork&) = delete;
    ServerNetwork& operator=(const ServerNetwork&) = delete;

    QNetworkAccessManager& manager();
    /// How long a request may go without any transfer before it counts as failed.
    int timeoutMs = 30000;

private:
    friend class ::Services;
    ServerNetwork() = default;

    QPointer<QNetworkAccessManager> access;
};

/// The request primitive of every server call: one HTTP POST to an address (its query string in the
/// address, form fields in the body) and exactly one `result` per request. It carries one request at a
/// time, shows nothing and retries nothing; its requests time out after `ServerNetwork::timeoutMs`.
class DataController : public QObject {
    Q_OBJECT

public:
    enum class ResultKind { Xml, String, Binary };

    explicit DataController(QObject* parent = nullptr);
    ~DataController() override;

    /// A controller for one request that deletes itself once its result is handled. Until then it belongs to
    /// the shared network access, so a request still open when the application ends goes with it.
    static DataController* forOneRequest() { return new DataController(&ServerNetwork::instance().manager()); }

    /// Starts the request. A given kind becomes the object's kind for this and later requests.
    void send(const QString& url, const std::optional<FormFields>& form = std::nullopt,
        std::optional<ResultKind> kind = std::nullopt);
    bool isPending() const { return pending != nullptr; }
    ResultKind resultKind() const { return kind; }
    /// The body of the last reply of the string or binary kind, exactly as received.
    const QByteArray& strResult() const { return body; }

Q_SIGNALS:
    /// The outcome; for the string and binary kinds the body is in `strResult()`.
    void result(const RequestResult& record);

private:
    void finished();

    ResultKind kind = ResultKind::Xml;
    QByteArray body;
    QPointer<QNetworkReply> pending;
};
