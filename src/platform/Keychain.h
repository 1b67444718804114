#pragma once

#include <QHash>
#include <QString>

#include <optional>

/// Passwords in the system keyring, each under a service name and an account. Without a usable keyring a
/// written password lives in memory for the run only; it is never written to a file.
class Keychain final {
public:
    explicit Keychain(QString service = QStringLiteral("Plandra"));

    const QString& service() const { return serviceName; }

    /// The keyring's password for the account, else the one written during this run, else none.
    std::optional<QString> readPassword(const QString& account);
    /// Keeps the password for the run and hands it to the keyring; false when no keyring took it.
    bool writePassword(const QString& account, const QString& password);

private:
    QString serviceName;
    QHash<QString, QString> runOnly;
};
