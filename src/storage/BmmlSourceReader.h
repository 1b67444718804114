#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

/// Reads what an imported BMML file names: symbol libraries and pictures beside it, and pictures on the web.
///
/// A "file:" location is read only when it names a regular file on this device (not a symbolic link, device,
/// pipe or folder); an "http:" or "https:" address with a plain GET on a network access of the reader's own,
/// which stores and sends no cookie and no credential and follows redirects only to http(s). Every other
/// location fails. A read fails when it holds more than `maxBytes`, when the server answers with a failure,
/// or when it has not ended within `timeoutMs`. `done` runs once, never before `read` returns and never after
/// `context` is destroyed; destroying the context cancels the read.
class BmmlSourceReader final : public QObject {
    Q_OBJECT

public:
    struct Reply {
        bool ok = false;
        QByteArray data;
        QString error;
    };

    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kMaxRedirects = 5;

    explicit BmmlSourceReader(QObject* parent = nullptr);
    ~BmmlSourceReader() override;

    /// How long one read may take, from its start to its last byte.
    int timeoutMs = kDefaultTimeoutMs;

    void read(const QUrl& location, qint64 maxBytes, QObject* context, std::function<void(const Reply&)> done);

    /// The network access of the reader, so that a test or the shell can set its proxy.
    QNetworkAccessManager* network() const { return access; }

private:
    void readAddress(const QUrl& location, qint64 limit, QObject* context, std::function<void(const Reply&)> done);

    QNetworkAccessManager* access;
};
