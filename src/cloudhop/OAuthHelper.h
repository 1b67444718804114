#pragma once

#include "base/Services.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

class CredentialStore;

/// The access tokens of both cloud services, one set for the whole application, and the OAuth header of the
/// Dropbox requests (PLAINTEXT signature). Tokens are held in memory and saved in the protected credential
/// store under "AppData"; without a store they live for the run only. They are never written elsewhere.
class OAuthHelper final {
public:
    static OAuthHelper& instance() { return Services::current().get<OAuthHelper>(); }

    /// Borrowed; none keeps saved tokens for the run only.
    void setCredentialStore(CredentialStore* store) { credentials = store; }

    QString boxAouthToken;
    QString dropBoxAouthToken;
    QString dropBoxAouthTokenSecret;

    /// The value of the "Authorization" header: "OAuth " and every oauth parameter as name="value", joined
    /// by ",". `parameters` are the request's own; those not named "oauth..." stay out of the header.
    QByteArray buildURLRequestHeader(const QString& address, const QMap<QString, QString>& parameters,
        const QString& consumerKey, const QString& consumerSecret, const QString& token = {},
        const QString& tokenSecret = {}, const QString& method = QStringLiteral("POST"), const QString& realm = {},
        const QString& signatureMethod = QStringLiteral("PLAINTEXT"));

    /// Takes the token out of a reply of the service, holds it and saves it; false when the reply holds none.
    bool storedAouthToken(const QString& appType, const QByteArray& reply);
    /// Loads a saved token of the service; true when one (for Dropbox: a token and its secret) is saved.
    bool checkStoredAouthToken(const QString& appType);
    /// Forgets the tokens held in memory; the saved ones stay.
    void clear();

    /// Every character but letters, digits and - _ . ! ~ * ' ( ) as %XX of its UTF-8 bytes.
    static QString oauthEncode(const QString& value);
    /// The values of a form-encoded reply ("a=1&b=2"), in order.
    static QStringList formValues(const QByteArray& reply);

    static inline const QString STORE_NAME = QStringLiteral("AppData");

private:
    friend class ::Services;
    OAuthHelper() = default;

    QString readSaved(const QString& entry);
    void save(const QString& entry, const QString& value);

    CredentialStore* credentials = nullptr;
    QHash<QString, QString> runOnly;
};
