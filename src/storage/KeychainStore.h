/*
 * Adapts the platform keychain to the credential interface: reads and writes pass straight through
 * to one keychain object, created with the service name, and its results come back unchanged.
 */
#pragma once

#include "platform/Keychain.h"
#include "storage/ValidateLogin.h"

/// The stored account's password, kept in the platform's keychain.
class KeychainStore final : public CredentialStore {
public:
    explicit KeychainStore(QString service = QStringLiteral("Plandra"))
        : keychain(std::move(service))
    {
    }

    std::optional<QString> readPassword(const QString& account) override { return keychain.readPassword(account); }
    bool writePassword(const QString& account, const QString& password) override
    {
        return keychain.writePassword(account, password);
    }

private:
    Keychain keychain;
};
