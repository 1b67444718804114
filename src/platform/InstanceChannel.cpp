/*
 * Makes the first process for a storage folder the owner of a local socket named after that
 * folder. `claim` first connects as a client: an answer means another process owns the folder and
 * is sent the arguments, otherwise this process starts listening. The owner passes received
 * arguments on through `invoked`.
 */
#include "platform/InstanceChannel.h"

#include "platform/Crypto.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int kTimeoutMs = 2000;
/// More than any list of file arguments; a peer that sends more is ignored.
constexpr qint64 kMaxMessage = qint64(64) * 1024;

} // namespace

InstanceChannel::InstanceChannel(QObject* parent)
    : QObject(parent)
{
}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::channelName(const QString& storageFolder)
{
    const QString folder = QDir::cleanPath(QDir(storageFolder).absolutePath());
    // Every start must derive the same name, hence the cleaned absolute path: "/a/b/../c" and
    // "/a/c" share a channel. 24 digits, 12 bytes of the digest, keep the socket name short.
    return QStringLiteral("plandra-") + Crypto::toHex(Crypto::sha1(folder.toUtf8())).left(24);
}

bool InstanceChannel::claim(const QString& storageFolder, const QStringList& arguments, bool* delivered)
{
    const QString name = channelName(storageFolder);
    QLocalSocket peer;
    peer.connectToServer(name);
    if (peer.waitForConnected(kTimeoutMs)) {
        QByteArray message;
        QDataStream stream(&message, QIODevice::WriteOnly);
        // The running application has its own working folder: send where the file really is.
        QStringList sent = arguments;
        if (!sent.isEmpty() && !sent.first().isEmpty() && !sent.first().contains(QLatin1String("://")))
            sent.first() = QFileInfo(sent.first()).absoluteFilePath();
        stream << sent;
        peer.write(message);
        const bool written = peer.waitForBytesWritten(kTimeoutMs);
        peer.disconnectFromServer();
        if (delivered)
            *delivered = written;
        return false;
    }

    server = new QLocalServer(this);
    // Has to be set before `listen`, which creates the socket with these access rights.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered, so a channel left by a process that died is stale.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
        delete server;
        server = nullptr;
        return true;
    }
    connect(server, &QLocalServer::newConnection, this, [this] {
        // Several peers may be waiting by the time the signal is handled.
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // The sender disconnects after writing, so the end of the stream marks the message as
            // complete and no length has to be sent.
            connect(socket, &QLocalSocket::readChannelFinished, this, [this, socket] {
                const QByteArray message = socket->readAll();
                if (message.size() > kMaxMessage)
                    return;
                QDataStream stream(message);
                QStringList arguments;
                stream >> arguments;
                if (stream.status() == QDataStream::Ok)
                    Q_EMIT invoked(arguments);
            });
        }
    });
    return true;
}
