#pragma once

#include "ui/account/AccountScreen.h"

class QLabel;

/// The screen on which the user signs in to an account on the document server: user name, password, the
/// sign-in button and the link to the sign-up screen. The account service does the sign-in.
class SignInView final : public AccountScreen {
    Q_OBJECT

public:
    explicit SignInView(QWidget* parent = nullptr);

    void removeAllItems() override;

Q_SIGNALS:
    /// "Register here >>" was tapped.
    void registerRequested();

protected:
    void layoutChildren() override;

private:
    void signIn();
    void finish();

    AppSkinTextInput* txtUserName = nullptr;
    AppSkinTextInput* txtPassword = nullptr;
    AppSkinButton* btnSignIn = nullptr;
    AppSkinButton* btnRegister = nullptr;
    QLabel* lblHint = nullptr;
    QMetaObject::Connection successListener;
    QMetaObject::Connection failureListener;
};
