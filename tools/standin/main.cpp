#include "CloudStandin.h"
#include "StandinServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

// Starts the stand-in document server on loopback and prints its base address as the first line of output. With
// a cloud certificate the cloud and photo services answer on a second, https port, written to DATA/cloud-host.txt.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plandra-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in document server for developing and testing Plandra."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("data"), QStringLiteral("The folder that holds accounts and documents."));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1; 0 picks a free one."),
        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption common(QStringLiteral("common"),
        QStringLiteral("Folder of the common pictures that documents may copy (default: DATA/common)."),
        QStringLiteral("folder"));
    const QCommandLineOption controls(
        QStringLiteral("test-controls"), QStringLiteral("Let tests inject failures through /_control/ addresses."));
    const QCommandLineOption wait(QStringLiteral("upload-wait"),
        QStringLiteral("Seconds the application waits for an upload's answer."), QStringLiteral("seconds"),
        QStringLiteral("30"));
    const QCommandLineOption cloudCertificate(QStringLiteral("cloud-cert"),
        QStringLiteral("Also serve the cloud and photo services over https with this PEM certificate."),
        QStringLiteral("file"));
    const QCommandLineOption cloudKey(
        QStringLiteral("cloud-key"), QStringLiteral("The PEM key of the cloud certificate."), QStringLiteral("file"));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Print each endpoint served."));
    parser.addOptions({port, common, controls, wait, cloudCertificate, cloudKey, verbose});
    parser.process(app);

    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "usage: plandra-standin [options] DATA-FOLDER" << Qt::endl;
        return 2;
    }
    const QString data = QDir(parser.positionalArguments().first()).absolutePath();
    if (!QDir().mkpath(data)) {
        err << "plandra-standin: cannot use " << data << Qt::endl;
        return 1;
    }

    StandinServer::Options options;
    options.dataFolder = data;
    options.commonFolder = parser.isSet(common) ? QDir(parser.value(common)).absolutePath() : data + u"/common";
    options.testControls = parser.isSet(controls);
    options.verbose = parser.isSet(verbose);
    options.uploadWaitSeconds = parser.value(wait).toInt();

    StandinServer server(options);
    QString error;
    if (!server.open(error)) {
        err << "plandra-standin: " << error << Qt::endl;
        return 1;
    }
    const QString base = server.start(quint16(parser.value(port).toUInt()));
    if (base.isEmpty()) {
        err << "plandra-standin: cannot listen on port " << parser.value(port) << Qt::endl;
        return 1;
    }
    CloudStandin cloud{CloudStandin::Keys()};
    if (parser.isSet(cloudCertificate)) {
        const QString host = cloud.start(parser.value(cloudCertificate), parser.value(cloudKey), 0, error);
        QFile note(data + u"/cloud-host.txt");
        if (host.isEmpty() || !note.open(QIODevice::WriteOnly) || note.write(host.toUtf8()) < 0) {
            err << "plandra-standin: " << (error.isEmpty() ? QStringLiteral("cannot write cloud-host.txt") : error)
                << Qt::endl;
            return 1;
        }
    }
    QTextStream(stdout) << base << Qt::endl;
    return app.exec();
}
