#pragma once

#include "storage/RequestResult.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QNetworkReply;

/// The upload of one file as a multipart POST, with progress, a bounded wait for the server's answer once
/// the last byte has gone, and the answer's check. Exactly one of `result`, `fault` and `timeOut` ends it.
class FileUploader final : public QObject {
    Q_OBJECT

public:
    explicit FileUploader(QObject* parent = nullptr);
    ~FileUploader() override;

    /// Sends the file's bytes in the part of that name. The wait is `intUploadWaitTime` seconds of the
    /// session; without application information it is 0, which starts no wait of its own, and the request's
    /// own time-out bounds it instead.
    void initUpload(const QString& url, const QString& partName, const QString& filePath);

Q_SIGNALS:
    void uploading(int percent);
    void processing();
    void result(const RequestResult& record);
    void fault(const RequestResult& record);
    void timeOut();

private:
    void progress(qint64 sent, qint64 total);
    void finished();
    void end();

    QPointer<QNetworkReply> reply;
    QTimer wait;
    bool processingAnnounced = false;
};
