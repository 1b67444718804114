/*
 * Exercises BmmlSourceReader against real files in a temporary folder and against a small HTTP
 * server on the loopback address. readAndWait turns the callback of a read into a plain return
 * value, so that tables of cases can be checked row by row. The server lives in the same thread as
 * the reader, and both make progress in the nested event loop that readAndWait runs. The last test
 * calls the reader directly instead, because it counts which callbacks still run once a context or
 * the reader is gone.
 */
#include "storage/BmmlSourceReader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

#include <sys/stat.h>

namespace {

using Reply = BmmlSourceReader::Reply;

// Stays above the 2000 ms that the stall test allows, so that a slow time-out is still reported as
// a reply there, only a late one.
constexpr int kWaitBoundMs = 5000;

/// Starts a read and waits for its one reply, at most `kWaitBoundMs`.
std::optional<Reply> readAndWait(BmmlSourceReader& reader, const QUrl& location, qint64 maxBytes)
{
    // The callback writes to locals of this function. Its context ends with them, so a read still
    // pending when the wait runs out has no context left to answer.
    QObject context;
    QEventLoop loop;
    std::optional<Reply> result;
    int calls = 0;
    reader.read(location, maxBytes, &context, [&](const Reply& reply) {
        ++calls;
        result = reply;
        loop.quit();
    });
    EXPECT_EQ(calls, 0) << "the reply came before the read returned";
    // The loop is the receiver of the timer, so a timer still running when the function returns is
    // dropped with it.
    QTimer::singleShot(kWaitBoundMs, &loop, &QEventLoop::quit);
    // A quit() before exec() has no effect, so after an early reply the loop would run for the
    // full bound.
    if (!result)
        loop.exec();
    // No call at all is accepted here: the result is then empty, and the callers assert that it
    // has a value.
    EXPECT_LE(calls, 1);
    return result;
}

/// Answers each request by its path, and keeps every request it received.
class TinyServer : public QObject {
public:
    TinyServer()
    {
        // No port is given, so the system picks a free one; address() reads it back, which lets
        // several test runs share a machine.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // Each connection has its own buffer, because a request may arrive in several
                // pieces. The lambda shares ownership, which keeps the buffer alive as long as the
                // connection to readyRead.
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    // The head of a request ends at the first blank line; until that has arrived,
                    // the bytes stay in the buffer for the next readyRead.
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    const QByteArray head = buffer->left(end);
                    // Takes off the head and the four bytes of its blank line, so a later request
                    // on the same connection starts at the front of the buffer.
                    buffer->remove(0, end + 4);
                    requests.append(head);
                    // The second word of the request line is the path: "GET /moved HTTP/1.1" gives
                    // "/moved". A head without a space gives an empty path instead of an access
                    // out of range.
                    answer(socket, head.split(' ').value(1));
                });
            }
        });
    }

    QUrl address(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }

    QList<QByteArray> requests;

private:
    void answer(QTcpSocket* socket, const QByteArray& path)
    {
        // The request is already recorded at this point, and the connection stays open without a
        // byte sent, so only the reader can end the wait.
        if (path == "/stall")
            return;
        QByteArray reply;
        if (path == "/picture")
            reply = "HTTP/1.1 200 OK\r\nSet-Cookie: session=secret; Path=/\r\nContent-Length: 7\r\n\r\npicture";
        else if (path == "/missing")
            reply = "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: 13\r\n\r\n<p>gone</p>\r\n";
        else if (path == "/declared-large")
            reply = "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n" + QByteArray(4096, 'x');
        else if (path == "/streamed-large")
            reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(4096, 'x');
        else if (path == "/moved")
            reply = "HTTP/1.1 302 Found\r\nLocation: /picture\r\nContent-Length: 0\r\n\r\n";
        else if (path == "/to-file")
            reply = "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n";
        socket->write(reply);
        // This reply declares no length, so the closed connection marks the end of its body. The
        // socket closes only after the pending bytes are written.
        if (path == "/streamed-large")
            socket->disconnectFromHost();
    }

    QTcpServer server;
};

} // namespace

TEST(SourceReader, ReadsOnlyRegularFilesWithinTheBound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("my pic.png"));
    {
        // The block closes the file, so all ten bytes are on disk before the first read.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("0123456789");
    }
    ASSERT_TRUE(QFile::link(file, dir.filePath(QStringLiteral("link.png"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    // No process writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);

    const auto local = [&](const char* name) { return QUrl::fromLocalFile(dir.filePath(QString::fromUtf8(name))); };
    const struct {
        QUrl location;
        qint64 maxBytes;
        bool ok;
    } cases[] = {
        {local("my pic.png"), 10, true},
        {local("my pic.png"), 9, false},
        {local("link.png"), 100, false},
        {local("folder.png"), 100, false},
        {local("pipe.png"), 100, false},
        {local("absent.png"), 100, false},
        {QUrl::fromLocalFile(QStringLiteral("/dev/zero")), 100, false},
        {QUrl(QStringLiteral("file://elsewhere") + dir.filePath(QStringLiteral("my pic.png"))), 100, false},
        {QUrl(QStringLiteral("ftp://127.0.0.1/x.png")), 100, false},
        {QUrl(QStringLiteral("data:image/png;base64,AAAA")), 100, false},
        {QUrl(QStringLiteral("qrc:/x.png")), 100, false},
        {QUrl(), 100, false},
    };
    BmmlSourceReader reader;
    for (const auto& [location, maxBytes, ok] : cases) {
        SCOPED_TRACE(location.toString().toStdString());
        const std::optional<Reply> reply = readAndWait(reader, location, maxBytes);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->ok, ok) << reply->error.toStdString();
        // A failure carries an error and no data, not even the part read before the bound was
        // passed; a success carries the data and no error.
        EXPECT_EQ(reply->data, ok ? QByteArray("0123456789") : QByteArray());
        EXPECT_EQ(reply->error.isEmpty(), ok);
    }
}

TEST(SourceReader, ReadsWebAddressesWithoutCookiesFailuresOrOtherSchemes)
{
    TinyServer server;
    BmmlSourceReader reader;
    // A proxy configured on the machine would otherwise come between the reader and the loopback
    // server.
    reader.network()->setProxy(QNetworkProxy::NoProxy);

    // "/picture" sets a cookie, so it is asked for twice: the second request, and the one that
    // "/moved" leads to, would carry the cookie if the reader kept it. Both large bodies have 4096
    // bytes against a bound of 1024; one announces its length, the other shows it only while it
    // arrives.
    const struct {
        const char* path;
        bool ok;
    } cases[] = {
        {"/picture", true},
        {"/picture", true},
        {"/moved", true},
        {"/missing", false},
        {"/declared-large", false},
        {"/streamed-large", false},
        {"/to-file", false},
    };
    for (const auto& [path, ok] : cases) {
        SCOPED_TRACE(path);
        const std::optional<Reply> reply = readAndWait(reader, server.address(QString::fromUtf8(path)), 1024);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->ok, ok) << reply->error.toStdString();
        EXPECT_EQ(reply->data, ok ? QByteArray("picture") : QByteArray());
    }
    // Seven cases make at least seven requests, and a followed redirect adds one, so the count is
    // a lower limit. It also keeps the loop below from passing over an empty list.
    ASSERT_GE(server.requests.size(), qsizetype(std::size(cases)));
    for (const QByteArray& request : std::as_const(server.requests))
        EXPECT_FALSE(request.toLower().contains("\r\ncookie:")) << request.toStdString();
}

TEST(SourceReader, EndsAStalledReadWithATimeOut)
{
    TinyServer server;
    BmmlSourceReader reader;
    reader.network()->setProxy(QNetworkProxy::NoProxy);
    reader.timeoutMs = 200;

    QElapsedTimer clock;
    clock.start();
    const std::optional<Reply> reply = readAndWait(reader, server.address(QStringLiteral("/stall")), 1024);
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
    EXPECT_FALSE(reply->error.isEmpty());
    // Ten times the time-out leaves room for a slow machine.
    EXPECT_LT(clock.elapsed(), 2000);
    // The read did reach the server, and the time-out did not make the reader ask again.
    EXPECT_EQ(server.requests.size(), 1);
}

TEST(SourceReader, NeverAnswersAContextThatIsGone)
{
    TinyServer server;
    auto reader = std::make_unique<BmmlSourceReader>();
    reader->network()->setProxy(QNetworkProxy::NoProxy);
    int calls = 0;
    const auto count = [&](const Reply&) { ++calls; };
    {
        // Both reads are still pending when the block ends, one on the network and one on a local
        // path, so both kinds must notice that their context has gone.
        QObject context;
        reader->read(server.address(QStringLiteral("/stall")), 1024, &context, count);
        reader->read(QUrl::fromLocalFile(QStringLiteral("/dev/null")), 1024, &context, count);
    }
    QObject stillThere;
    reader->read(server.address(QStringLiteral("/stall")), 1024, &stillThere, count);
    // Destroying the reader ends the last read while its context still lives. The events are
    // processed afterwards so that a queued callback, wanted or not, runs before the count is
    // checked.
    reader.reset();
    QCoreApplication::processEvents();
    // Only the read whose context outlived the reader hears of its end.
    EXPECT_EQ(calls, 1);
}
