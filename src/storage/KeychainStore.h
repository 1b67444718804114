#pragma once

#include "storage/ValidateLogin.h"

#include <QHash>

/// The stored account's password in the system keyring. Without a usable keyring the password lives in
/// memory for the run only; it is never written to a file.
class KeychainStore final : public CredentialStore {
public:
    explicit KeychainStore(QString service = QStringLiteral("Plandra"));

    std::optional<QString> readPassword(const QString& account) override;
    bool writePassword(const QString& account, const QString& password) override;

private:
    QString service;
    QHash<QString, QString> runOnly;
};
