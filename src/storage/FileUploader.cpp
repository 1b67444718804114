/*
 * Posts one file as a multipart form and tells the owner how the request ended. The reply and the
 * wait timer are shared by the steps: progress counts up to 100 percent, which starts the timer,
 * and then the finished reply or the timer ends the upload through one common cleanup.
 */
#include "storage/FileUploader.h"

#include "base/ManageModel.h"
#include "storage/DataController.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

FileUploader::FileUploader(QObject* parent)
    : QObject(parent)
{
    wait.setSingleShot(true);
    connect(&wait, &QTimer::timeout, this, [this] {
        // The reply is dropped before the signal goes out, so a late answer can't add a second
        // outcome.
        end();
        Q_EMIT timeOut();
    });
}

FileUploader::~FileUploader()
{
    end();
}

void FileUploader::initUpload(const QString& url, const QString& partName, const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        // Queued, so that a caller that connects after asking still hears of the failure.
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT fault(ValidateResponse::transportFailure()); }, Qt::QueuedConnection);
        return;
    }
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(partName, QFileInfo(filePath).fileName()));
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    part.setBody(file.readAll());
    multi->append(part);

    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(ServerNetwork::instance().timeoutMs);
    reply = ServerNetwork::instance().manager().post(request, multi);
    // The body must live as long as the transfer reads from it, so the reply owns it.
    multi->setParent(reply);
    processingAnnounced = false;
    connect(reply, &QNetworkReply::uploadProgress, this, &FileUploader::progress);
    connect(reply, &QNetworkReply::finished, this, &FileUploader::finished);
}

void FileUploader::progress(qint64 sent, qint64 total)
{
    if (processingAnnounced || !reply)
        return;
    // 199 of 200 bytes gives 99, so 100 means the last byte has gone; an unknown or zero total
    // counts as 100.
    const int percent = total > 0 ? int(sent * 100 / total) : 100;
    if (percent < 100) {
        Q_EMIT uploading(percent);
        return;
    }
    // Without this flag a further progress signal would announce processing again and restart the
    // wait.
    processingAnnounced = true;
    Q_EMIT processing();
    const int seconds = ManageModel::instance().intUploadWaitTime;
    if (seconds > 0)
        wait.start(seconds * 1000);
}

void FileUploader::finished()
{
    QNetworkReply* done = reply;
    if (!done)
        return;
    const bool failed = done->error() != QNetworkReply::NoError;
    // Read before end(), which gives up the reply.
    const QByteArray body = failed ? QByteArray() : done->readAll();
    end();
    if (failed)
        Q_EMIT fault(ValidateResponse::transportFailure());
    else
        Q_EMIT result(ValidateResponse::isResponseStatusOK(body));
}

void FileUploader::end()
{
    wait.stop();
    if (QNetworkReply* done = reply) {
        // Cleared and disconnected before abort(), which emits finished and would otherwise
        // re-enter finished().
        reply = nullptr;
        done->disconnect(this);
        if (done->isRunning())
            done->abort();
        done->deleteLater();
    }
}
