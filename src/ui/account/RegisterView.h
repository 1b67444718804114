#pragma once

#include "ui/account/AccountScreen.h"

/// The screen on which a user creates an account: an e-mail address as the account name and a password
/// typed twice. The account service signs the new account in at once.
class RegisterView final : public AccountScreen {
    Q_OBJECT

public:
    explicit RegisterView(QWidget* parent = nullptr);

    void removeAllItems() override;

    /// Whether the whole text is an e-mail address of the accepted form. The pattern runs in linear time.
    static bool isValidEmail(const QString& email);
    /// The key of the first check the input fails, or empty when it passes.
    static QString inputProblem(const QString& email, const QString& password, const QString& repeated);

Q_SIGNALS:
    /// "<< Back To Login" was tapped.
    void signInRequested();

protected:
    void layoutChildren() override;

private:
    void registerAccount();
    void finish();
    void setBusy(bool busy);

    AppSkinTextInput* txtEmail = nullptr;
    AppSkinTextInput* txtPassword = nullptr;
    AppSkinTextInput* txtRepeat = nullptr;
    AppSkinButton* btnBack = nullptr;
    AppSkinButton* btnRegister = nullptr;
    QMetaObject::Connection successListener;
    QMetaObject::Connection failureListener;
};
