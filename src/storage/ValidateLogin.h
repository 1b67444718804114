#pragma once

#include "base/Services.h"
#include "storage/RequestResult.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

/// The account kept on the device.
struct StoredAccount {
    QString username;
    QString password;
    QString userid;
};

/// Where the stored account's password lives; the platform's protected store.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual std::optional<QString> readPassword(const QString& account) = 0;
    virtual bool writePassword(const QString& account, const QString& password) = 0;
};

/// The account service. Signing in, up and out talk to the server through exchanges that the server
/// client installs (`AccountExchange`); without them the service keeps the stored account, refuses to sign
/// in and signs out locally.
class ValidateLogin final : public QObject {
    Q_OBJECT

public:
    static ValidateLogin& instance() { return Services::current().get<ValidateLogin>(); }

    bool isLoggedIn = false;
    /// The server time of the last sign-in reply.
    QString timestamp;

    /// The exchange with the server for a sign-in: `done` gets the failure, or none on success.
    using Exchange = std::function<void(
        const QString& userName, const QString& password, std::function<void(std::optional<RequestResult>)> done)>;
    void setExchange(Exchange exchange) { signIn = std::move(exchange); }
    /// The exchange that creates an account (it does not sign in); the same form.
    void setSignUpExchange(Exchange exchange) { signUp = std::move(exchange); }
    /// Tells the server that the account signs out; `done` runs whatever it answered.
    using SignOut = std::function<void(std::function<void()> done)>;
    void setSignOutExchange(SignOut exchange) { signOut = std::move(exchange); }
    /// Borrowed; without one the password lives for the run only.
    void setCredentialStore(CredentialStore* store) { credentials = store; }

    void loginUser(const QString& userName, const QString& password);
    /// Creates the account and then signs it in; ends in `loginSuccess` or `loginFailure`.
    void registerUser(const QString& email, const QString& password);
    /// While signed in the server hears of it; `logoutSuccess` follows in every case.
    void logoutUser();
    bool isSigningUp() const { return signingUp; }

    /// "userData.xml" in the private storage folder.
    static QString userInfoPath();
    /// The stored account, its password from the protected store (or an older file's clear text); none
    /// when there is none or it cannot be read.
    std::optional<StoredAccount> readStoredAccount();
    /// Writes the account of the session with an empty password element; the password goes to the store.
    bool storeAccount(const QString& password);

Q_SIGNALS:
    void loginSuccess(const QString& userName, const QString& userId);
    void loginFailure(const RequestResult& failure);
    void logoutSuccess();

private:
    friend class ::Services;
    ValidateLogin() = default;

    Exchange signIn;
    Exchange signUp;
    SignOut signOut;
    bool signingUp = false;
    CredentialStore* credentials = nullptr;
    QString sessionPassword;
};
