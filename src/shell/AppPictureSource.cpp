/*
 * Finds the application's own pictures by name in the registry and loads document pictures from a
 * file or the web. Registry pictures are wrapped once and then shared from the cache. Fetched ones
 * reach the callback later, from the event loop, as a null image when opening, downloading or
 * decoding fails.
 */
#include "shell/AppPictureSource.h"

#include "skinning/PictureRegistry.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// Packages name every picture ".png" whatever it holds, so decode by content.
QImage decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the picture, so a photo taken sideways comes out upright.
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

AppPictureSource::AppPictureSource()
    // Parented to the application, so requests under way count as work in progress.
    : network(new QNetworkAccessManager(QCoreApplication::instance()))
{
}

AppPictureSource::~AppPictureSource()
{
    // The application may have deleted its child already; the QPointer is then null and the delete
    // does nothing.
    delete network.data();
}

EmbeddedPictureRef AppPictureSource::findEmbeddedPicture(const QString& name) const
{
    if (EmbeddedPictureRef known = wrapped.value(name))
        return known;
    const Picture* picture = PictureRegistry::instance().find(name);
    // A miss is not cached, so the registry is asked again next time.
    if (!picture)
        return nullptr;
    auto made = std::make_shared<const EmbeddedPicture>(EmbeddedPicture{picture->naturalSize, picture->paint});
    wrapped.insert(name, made);
    return made;
}

void AppPictureSource::fetchPicture(const QString& address, QObject* context, std::function<void(const QImage&)> done)
{
    const QUrl url(address);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!web) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : address;
        // The zero timer keeps the callback from running inside this call, and drops it if the
        // context is destroyed first.
        QTimer::singleShot(0, context, [path, done = std::move(done)] {
            QFile file(path);
            done(file.open(QIODevice::ReadOnly) ? decode(file.readAll()) : QImage());
        });
        return;
    }
    QNetworkReply* reply = network->get(QNetworkRequest(url));
    // The reply itself is the connection's context, so it is still released when the caller's
    // object has gone; the guard then skips only the callback.
    QPointer<QObject> guard = context;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, guard, done = std::move(done)] {
        reply->deleteLater();
        if (!guard)
            return;
        done(reply->error() == QNetworkReply::NoError ? decode(reply->readAll()) : QImage());
    });
}
