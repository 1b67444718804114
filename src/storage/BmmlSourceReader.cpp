#include "storage/BmmlSourceReader.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Reply = BmmlSourceReader::Reply;

/// The bound of a read whose caller gave none.
constexpr qint64 kMaxBytes = qint64(64) * 1024 * 1024;

Reply failure(const QString& why)
{
    return {.ok = false, .data = {}, .error = why};
}

bool isWebScheme(const QUrl& location)
{
    const QString scheme = location.scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

bool isDeviceFile(const QUrl& location)
{
    const QString host = location.host();
    return location.isLocalFile() && (host.isEmpty() || host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        && !location.toLocalFile().isEmpty();
}

/// Stores no cookie a web server sets and sends none, so that nothing of one server reaches another.
class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;

    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

/// Reads a regular file of at most `limit` bytes. The file is opened without following a final symbolic
/// link and checked on the opened handle, so nothing can swap it between the check and the read; a pipe
/// opens without blocking.
Reply readRegularFile(const QString& path, qint64 limit)
{
    const QByteArray native = QFile::encodeName(path);
    const int handle = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return failure(errno == ELOOP ? QStringLiteral("The file is a symbolic link.")
                                      : QStringLiteral("The file cannot be opened."));
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return failure(QStringLiteral("The file cannot be opened."));
    }
    struct stat info { };
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode))
        return failure(QStringLiteral("The location is no regular file."));
    if (info.st_size > limit)
        return failure(QStringLiteral("The file is too large."));
    // The file may grow while it is read: read one byte beyond the bound to notice.
    QByteArray data = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return failure(QStringLiteral("The file cannot be read."));
    if (data.size() > limit)
        return failure(QStringLiteral("The file is too large."));
    return {.ok = true, .data = std::move(data), .error = {}};
}

/// One read of a web address; ends once, whatever ends it first.
struct WebRead {
    QPointer<QObject> context;
    QPointer<QNetworkReply> reply;
    std::function<void(const Reply&)> done;
    QByteArray data;
    qint64 limit = 0;

    void end(const Reply& result)
    {
        if (!done)
            return;
        auto call = std::move(done);
        done = nullptr;
        if (reply) {
            reply->abort();
            reply->deleteLater();
        }
        if (context)
            call(result);
    }

    void take()
    {
        data += reply->readAll();
        if (data.size() > limit)
            end(failure(QStringLiteral("The file is too large.")));
    }

    void finished()
    {
        if (!done)
            return;
        if (reply->error() != QNetworkReply::NoError) {
            end(failure(reply->errorString()));
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status >= 300) {
            end(failure(QStringLiteral("The server answered %1.").arg(status)));
            return;
        }
        take();
        end({.ok = true, .data = data, .error = {}});
    }
};

} // namespace

BmmlSourceReader::BmmlSourceReader(QObject* parent)
    : QObject(parent)
    , access(new QNetworkAccessManager(this))
{
    access->setCookieJar(new NoCookies(access));
    access->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

BmmlSourceReader::~BmmlSourceReader()
{
    // Every read still under way ends with a failure rather than never.
    for (QNetworkReply* reply : access->findChildren<QNetworkReply*>())
        reply->abort();
}

void BmmlSourceReader::read(
    const QUrl& location, qint64 maxBytes, QObject* context, std::function<void(const Reply&)> done)
{
    if (!context || !done)
        return;
    const qint64 limit = maxBytes > 0 ? maxBytes : kMaxBytes;
    if (location.isValid() && isWebScheme(location)) {
        readAddress(location, limit, context, std::move(done));
        return;
    }
    const Reply reply = location.isValid() && isDeviceFile(location)
        ? readRegularFile(location.toLocalFile(), limit)
        : failure(QStringLiteral("Only files and web addresses are read."));
    QTimer::singleShot(0, context, [done = std::move(done), reply] { done(reply); });
}

void BmmlSourceReader::readAddress(
    const QUrl& location, qint64 limit, QObject* context, std::function<void(const Reply&)> done)
{
    QNetworkRequest request(location);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    auto state = std::make_shared<WebRead>();
    state->context = context;
    state->done = std::move(done);
    state->limit = limit;
    QNetworkReply* reply = access->get(request);
    state->reply = reply;

    connect(reply, &QNetworkReply::metaDataChanged, reply, [state, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > state->limit)
            state->end(failure(QStringLiteral("The file is too large.")));
    });
    connect(reply, &QNetworkReply::readyRead, reply, [state] { state->take(); });
    connect(reply, &QNetworkReply::redirected, reply, [state, reply](const QUrl& target) {
        if (isWebScheme(target))
            Q_EMIT reply->redirectAllowed();
        else
            state->end(failure(QStringLiteral("The address leads to a location that is not read.")));
    });
    connect(reply, &QNetworkReply::finished, reply, [state] { state->finished(); });
    connect(context, &QObject::destroyed, reply, [state] {
        state->context = nullptr;
        state->end({});
    });

    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [state] { state->end(failure(QStringLiteral("The read timed out."))); });
    timer->start(timeoutMs);
}
