/*
 * Takes a user name and password, hands them to the shared `ValidateLogin` and waits for its
 * success or failure signal. While a request is pending, the sign-in button is disabled and shows
 * a progress caption, and its enabled state guards against a second start. The listeners live for
 * one attempt: either answer removes both. Success is passed on as this screen's own signal, while
 * failure restores the buttons for another try.
 */
#include "ui/account/SignInView.h"

#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/BWDisplayUtils.h"
#include "components/UserAlertsController.h"
#include "model/vocab/AlertKeys.h"
#include "storage/ValidateLogin.h"

#include <QLabel>

namespace {

// Used both at creation and after a failure, so the restored caption matches the first one.
QString signInCaption()
{
    return QObject::tr("Sign In");
}

} // namespace

SignInView::SignInView(QWidget* parent)
    : AccountScreen(parent)
{
    setObjectName(QStringLiteral("SignInView"));
    const int scale = ManageModel::instance().appScaleFactor;
    txtUserName = makeField(QStringLiteral("txtUserName"), tr("Username"), false);
    txtPassword = makeField(QStringLiteral("txtPassword"), tr("Password"), true);
    btnSignIn = makeButton(QStringLiteral("btnSignIn"), QStringLiteral("SignInButton"), signInCaption());
    btnSignIn->resize(fieldWidth() / 2 - 10 * scale, fieldHeight());
    btnRegister = makeButton(QStringLiteral("btnRegister"), QStringLiteral("LinkButton"), tr("Register here >>"));
    btnRegister->resize(150 * scale, fieldHeight());
    lblHint = BWDisplayUtils::createLabel(
        tr("Don't have an account?"), QStringLiteral("greyContent"), 240 * scale, fieldHeight());
    // The screen is not shown yet at this point, so the label appears together with it.
    lblHint->setParent(this);
    lblHint->setFont(AppSkin::font(14 * scale));
    lblHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(btnSignIn, &QAbstractButton::clicked, this, &SignInView::signIn);
    connect(txtPassword, &QLineEdit::returnPressed, this, &SignInView::signIn);
    connect(btnRegister, &QAbstractButton::clicked, this, &SignInView::registerRequested);
    layoutChildren();
}

void SignInView::removeAllItems()
{
    // An answer that arrives after the clean-up must not touch the controls or emit
    // `loginSuccess`. The request itself keeps running.
    disconnect(successListener);
    disconnect(failureListener);
    AccountScreen::removeAllItems();
}

void SignInView::layoutChildren()
{
    AccountScreen::layoutChildren();
    const int scale = ManageModel::instance().appScaleFactor;
    const int left = (width() - fieldWidth()) / 2;
    // The lower rows are set from the right edge of the column. In a width of 1000 at scale 1 that
    // edge is 670: the link starts at 520 and the hint at 270, which is left of the fields at 330.
    const int right = left + fieldWidth();
    int y = logoRect().bottom() + 1 + 2 * gap();
    txtUserName->move(left, y);
    y += fieldHeight() + gap();
    txtPassword->move(left, y);
    y += fieldHeight() + gap() + 10 * scale;
    btnSignIn->move(right - btnSignIn->width(), y);
    y += btnSignIn->height() + gap() + 10 * scale;
    btnRegister->move(right - btnRegister->width(), y);
    lblHint->move(btnRegister->x() - 10 * scale - lblHint->width(), y);
}

void SignInView::signIn()
{
    // Enter in the password field bypasses the disabled button, so the check is repeated here.
    // Without it a second attempt would replace the stored connections and leave the earlier
    // listeners attached.
    if (!btnSignIn->isEnabled())
        return;
    const QString userName = txtUserName->text();
    const QString password = txtPassword->text();
    // Only emptiness is checked locally; whether the name and password are right is left to the
    // service.
    if (userName.isEmpty() || password.isEmpty()) {
        UserAlertsController::instance().addNewTip(AlertKeys::LOGIN_EMPTY);
        return;
    }
    btnRegister->setEnabled(false);
    btnSignIn->setEnabled(false);
    btnSignIn->setText(tr("Authenticating..."));
    ValidateLogin& account = ValidateLogin::instance();
    // Connected before `loginUser` runs, so that even an immediate answer is heard. The success
    // path leaves the buttons disabled.
    successListener = connect(&account, &ValidateLogin::loginSuccess, this, [this] {
        finish();
        Q_EMIT loginSuccess();
    });
    failureListener = connect(&account, &ValidateLogin::loginFailure, this, [this](const RequestResult& failure) {
        // Removing the listeners before the buttons are enabled means that the next attempt starts
        // with none attached; otherwise one failure would be reported once for every earlier try.
        finish();
        btnRegister->setEnabled(true);
        btnSignIn->setEnabled(true);
        btnSignIn->setText(signInCaption());
        reportFailure(failure.message);
    });
    account.loginUser(userName, password);
}

void SignInView::finish()
{
    disconnect(successListener);
    disconnect(failureListener);
}
