#include "launcher/StandinProcess.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

StandinProcess::StandinProcess(bool testControls, const QStringList& extraArguments)
{
    QStringList arguments{folder.path(), QStringLiteral("--port"), QStringLiteral("0")};
    if (testControls)
        arguments << QStringLiteral("--test-controls");
    arguments << extraArguments;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(PLANDRA_STANDIN_PATH), arguments);
    const QDeadlineTimer deadline(20000);
    while (!process.canReadLine() && process.state() != QProcess::NotRunning && !deadline.hasExpired())
        process.waitForReadyRead(int(deadline.remainingTime()));
    if (process.canReadLine())
        base = QString::fromUtf8(process.readLine()).trimmed();
}

StandinProcess::~StandinProcess()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

QByteArray StandinProcess::control(const QString& commandAndQuery) const
{
    if (base.isEmpty())
        return {};
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(base + QStringLiteral("_control/") + commandAndQuery));
    request.setTransferTimeout(10000);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray answer = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return answer;
}
