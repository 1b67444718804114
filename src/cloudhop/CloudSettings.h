#pragma once

#include <QString>

/// The keys and hosts of the outside services, read from the installation's "config/config.xml" (or the file
/// that `PLANDRA_CONFIG` names). All are empty as shipped; a service whose key or hosts are missing is not
/// set up and is never called. A host is a name with an optional port ("api.example.net", "127.0.0.1:8443").
struct CloudSettings {
    QString boxNetKey;
    QString boxNetApiHost;
    QString boxNetUploadHost;
    QString dropBoxKey;
    QString dropBoxSecret;
    QString dropBoxApiHost;
    QString dropBoxContentHost;
    QString dropBoxWebHost;
    QString flickrKey;
    QString flickrApiHost;
    QString flickrPhotoHost;
    /// A file of PEM certificates trusted for these services beside the system's, or empty.
    QString trustedCertificates;

    /// Reads the settings; a missing or unreadable file gives empty settings. Also fills the key constants.
    static CloudSettings fromConfig();

    bool isBoxNetSetUp() const;
    bool isDropBoxSetUp() const;
    bool isFlickrSetUp() const;
    /// Whether the service of that code ("boxNet" or "dropBox") is set up.
    bool isSetUp(const QString& appType) const;

    /// True for a bare host name or address with an optional port, nothing else.
    static bool isValidHost(const QString& host);
};
