#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

struct evp_pkey_st;

/// The accounts of the server: its RSA key, the users with their salted password hashes, the one-time sign-in
/// values and the sessions. Passwords are never kept; only what PBKDF2 makes of them.
class Accounts {
public:
    explicit Accounts(QString folder);
    ~Accounts();

    /// Reads or makes the key and reads the users; false with a reason when the folder cannot serve.
    bool load(QString& error);

    QString modulusHex() const { return modulus; }
    QString exponentHex() const { return exponent; }

    /// A fresh one-time value for one sign-in or sign-up.
    QString issueNonce();

    struct Credentials {
        QString userName;
        QString password;
    };
    /// Decrypts the sign-in cipher text; nothing unless it carries the given one-time value, which is then used up.
    std::optional<Credentials> open(const QString& cipherHex, const QString& nonce);

    enum class SignUp { Added, Exists, Invalid, Unsaved };
    SignUp addUser(const QString& email, const QString& password);
    /// The user id when the password is right.
    std::optional<QString> check(const QString& email, const QString& password) const;
    QString userIdOf(const QString& email) const;
    QString emailOf(const QString& userId) const;

    QString startSession(const QString& userId);
    enum class Session { Unknown, Active, Expired };
    Session session(const QString& key, QString& userId);
    void endSession(const QString& key);
    /// Marks the sessions of one user, or of every user when the id is empty, as timed out.
    void expireSessions(const QString& userId);

private:
    struct User {
        QString id;
        QString email;
        QByteArray salt;
        QByteArray hash;
    };
    struct SessionRecord {
        QString userId;
        QDateTime lastUse;
        bool expired = false;
    };

    bool loadKey(QString& error);
    bool saveUsers() const;
    static QByteArray derive(const QString& password, const QByteArray& salt);

    QString folder;
    std::unique_ptr<evp_pkey_st, void (*)(evp_pkey_st*)> key;
    QString modulus;
    QString exponent;
    QHash<QString, User> usersByEmail;
    QHash<QString, QDateTime> nonces;
    QHash<QString, SessionRecord> sessions;
    int nextUserNumber = 1;
};
