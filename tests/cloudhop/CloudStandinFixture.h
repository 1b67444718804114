/*
 * Starts a server process that offers the cloud services over https, learns from it which host
 * they answer at, and fills settings that send each service there. A test hands those settings to
 * the code it exercises, directly or as a configuration file, and then asks the same process what
 * it received. The constructor's order matters: the process comes first, the note it leaves is
 * read next, and only then can the hosts be filled in. Control requests wait in a local event
 * loop, so they need a running Qt application.
 */
#pragma once

#include "cloudhop/CloudSettings.h"
#include "launcher/StandinProcess.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QStringList>

#include <memory>

/// The stand-in with its cloud services on https, and settings that point every service at it.
class CloudStandinFixture {
public:
    CloudStandinFixture()
        : standin(true,
            {QStringLiteral("--cloud-cert"), TestSupport::dataPath(QStringLiteral("cloud/server.pem")),
                QStringLiteral("--cloud-key"), TestSupport::dataPath(QStringLiteral("cloud/server-key.pem"))})
    {
        // The host stays empty when the note cannot be opened. Trimming drops a line end that
        // would otherwise land inside the URLs.
        QFile note(standin.dataFolder() + QStringLiteral("/cloud-host.txt"));
        if (note.open(QIODevice::ReadOnly))
            host = QString::fromUtf8(note.readAll()).trimmed();
        settings.boxNetKey = QStringLiteral("standinboxkey0000000000000000000");
        settings.dropBoxKey = QStringLiteral("standindropkey0");
        settings.dropBoxSecret = QStringLiteral("standindropsec0");
        settings.flickrKey = QStringLiteral("standinflickrkey");
        // One process plays the part of seven hosts. A host added to the settings needs an entry
        // here and in writeConfig.
        for (QString* each : {&settings.boxNetApiHost, &settings.boxNetUploadHost, &settings.dropBoxApiHost,
                 &settings.dropBoxContentHost, &settings.dropBoxWebHost, &settings.flickrApiHost,
                 &settings.flickrPhotoHost})
            *each = host;
        settings.trustedCertificates = TestSupport::dataPath(QStringLiteral("cloud/test-ca.pem"));
    }

    /// Sends "/_control/cloud/COMMAND?..." and answers its text, or empty on failure.
    QString control(const QString& commandAndQuery)
    {
        // Both markers are filled in one pass, so percent escapes in the query are not taken for
        // markers.
        QNetworkRequest request(QUrl(QStringLiteral("https://%1/_control/cloud/%2").arg(host, commandAndQuery)));
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(QSslCertificate::fromPath(settings.trustedCertificates));
        request.setSslConfiguration(ssl);
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A reply that has already finished would not signal again, hence the check before the
        // wait of up to ten seconds.
        if (!reply->isFinished() && !finished.wait(10000))
            return {};
        return QString::fromUtf8(reply->readAll());
    }

    /// Writes a configuration naming these settings into that file.
    bool writeConfig(const QString& path) const
    {
        const std::pair<const char*, const QString*> fields[]
            = {{"boxnetkey", &settings.boxNetKey}, {"boxnetapihost", &settings.boxNetApiHost},
                {"boxnetuploadhost", &settings.boxNetUploadHost}, {"dropboxkey", &settings.dropBoxKey},
                {"dropboxsecret", &settings.dropBoxSecret}, {"dropboxapihost", &settings.dropBoxApiHost},
                {"dropboxcontenthost", &settings.dropBoxContentHost}, {"dropboxwebhost", &settings.dropBoxWebHost},
                {"flickrkey", &settings.flickrKey}, {"flickrapihost", &settings.flickrApiHost},
                {"flickrphotohost", &settings.flickrPhotoHost}, {"cloudtrust", &settings.trustedCertificates}};
        QString text = QStringLiteral("<tessaroot><appurl/><resourceversion>1.0</resourceversion>");
        // Escaping keeps an ampersand or angle bracket in a value, such as a path, from breaking
        // the XML.
        for (const auto& [name, value] : fields)
            text += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), value->toHtmlEscaped());
        text += QStringLiteral("</tessaroot>");
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
    }

    // Skipping empty parts makes a failed or empty answer an empty list, not a list of one empty
    // string.
    QStringList requestLog() { return control(QStringLiteral("log")).split(u'\n', Qt::SkipEmptyParts); }
    QStringList uploads() { return control(QStringLiteral("uploads")).split(u'\n', Qt::SkipEmptyParts); }

    StandinProcess standin;
    QString host;
    CloudSettings settings;

private:
    QNetworkAccessManager network;
};
