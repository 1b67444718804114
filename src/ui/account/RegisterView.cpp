/*
 * Collects an address and a password typed twice, checks them locally and passes them to the
 * shared `ValidateLogin`. The answer comes back as a success or failure signal, for which
 * listeners exist only while a request is pending. The register button's enabled state doubles as
 * the busy flag that keeps a second request out. Either answer, or clearing the screen, drops both
 * listeners.
 */
#include "ui/account/RegisterView.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/UserAlertsController.h"
#include "model/vocab/AlertKeys.h"
#include "storage/ValidateLogin.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

QString registerCaption()
{
    return QObject::tr("Register");
}

} // namespace

RegisterView::RegisterView(QWidget* parent)
    : AccountScreen(parent)
{
    setObjectName(QStringLiteral("RegisterView"));
    const int scale = ManageModel::instance().appScaleFactor;
    txtEmail = makeField(QStringLiteral("txtEmail"), tr("Email ID"), false);
    // This only limits which characters can be typed, and it accepts an empty field. The form of
    // the address is checked on submission by `inputProblem`.
    txtEmail->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9_@.\\-]*")), txtEmail));
    txtPassword = makeField(QStringLiteral("txtPassword"), tr("Password"), true);
    txtRepeat = makeField(QStringLiteral("txtRepeat"), tr("Re-Enter Password"), true);
    btnBack = makeButton(QStringLiteral("btnBack"), QStringLiteral("LinkButton"), tr("<< Back To Login"));
    btnBack->resize(160 * scale, fieldHeight());
    btnRegister = makeButton(QStringLiteral("btnRegister"), QStringLiteral("SignInButton"), registerCaption());
    btnRegister->resize(fieldWidth() / 2 - Constants::INT_PAD_10, fieldHeight());
    btnCancel->hide();

    connect(btnRegister, &QAbstractButton::clicked, this, &RegisterView::registerAccount);
    connect(txtRepeat, &QLineEdit::returnPressed, this, &RegisterView::registerAccount);
    connect(btnBack, &QAbstractButton::clicked, this, [this] {
        if (btnBack->isEnabled())
            Q_EMIT signInRequested();
    });
    // Has to come last, since the layout moves every control created above.
    layoutChildren();
}

void RegisterView::removeAllItems()
{
    // Dropping the listeners keeps a late answer from reaching a cleared screen; it does not
    // cancel the request.
    finish();
    AccountScreen::removeAllItems();
}

// A separator must stand between letters or digits, so a local part "a.b" passes while "a..b" or
// "a." fails. The domain needs at least one dot and must end in a label of letters only.
bool RegisterView::isValidEmail(const QString& email)
{
    // Each repeated group starts with a character that ends the one before, so no input can make it backtrack.
    static const QRegularExpression pattern(
        QStringLiteral("\\A[a-z0-9]+(?:[-._][a-z0-9]+)*@(?:[a-z0-9]+(?:-[a-z0-9]+)*\\.)+[a-z]+\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(email).hasMatch();
}

// The order decides which notice the user sees. An empty repeat is reported as missing and not as
// a mismatch, and the address form is checked last. Nothing is trimmed, so spaces in a password
// count.
QString RegisterView::inputProblem(const QString& email, const QString& password, const QString& repeated)
{
    if (email.isEmpty())
        return AlertKeys::EMAIL_EMPTY;
    if (password.isEmpty())
        return AlertKeys::PASSWORD_EMPTY;
    if (repeated.isEmpty())
        return AlertKeys::CONFIRM_PASSWORD_EMPTY;
    if (password != repeated)
        return AlertKeys::PASSWORD_MATCH;
    if (!isValidEmail(email))
        return AlertKeys::INVALID_EMAIL;
    return {};
}

void RegisterView::layoutChildren()
{
    AccountScreen::layoutChildren();
    const int left = (width() - fieldWidth()) / 2;
    // `bottom()` is the last row inside the rectangle, hence the 1. At scale 1 with a logo 40
    // high, the fields stand at 130, 195 and 260 and the buttons at 345.
    int y = logoRect().bottom() + 1 + 2 * gap();
    for (AppSkinTextInput* field : {txtEmail, txtPassword, txtRepeat}) {
        field->move(left, y);
        y += fieldHeight() + gap();
    }
    y += gap();
    btnBack->move(left, y);
    btnRegister->move(left + fieldWidth() - btnRegister->width(), y);
}

void RegisterView::registerAccount()
{
    // Enter in the repeat field arrives here even while the button is disabled. A second run would
    // overwrite the connection handles, and the first pair of listeners could no longer be
    // disconnected.
    if (!btnRegister->isEnabled())
        return;
    const QString email = txtEmail->text();
    const QString password = txtPassword->text();
    if (const QString problem = inputProblem(email, password, txtRepeat->text()); !problem.isEmpty()) {
        UserAlertsController::instance().addNewTip(problem);
        return;
    }
    setBusy(true);
    ValidateLogin& account = ValidateLogin::instance();
    // Both listeners are in place before the request starts, so an answer given during the call is
    // not missed. Each calls `finish` first, because the service is shared and a later login would
    // otherwise trigger this screen again. After a success the buttons stay disabled.
    successListener = connect(&account, &ValidateLogin::loginSuccess, this, [this] {
        finish();
        UserAlertsController::instance().addNewTip(QStringLiteral("Success"), tr("User registered successfully"));
        Q_EMIT loginSuccess();
    });
    failureListener = connect(&account, &ValidateLogin::loginFailure, this, [this](const RequestResult& failure) {
        finish();
        reportFailure(failure.message);
        setBusy(false);
    });
    account.registerUser(email, password);
}

void RegisterView::finish()
{
    disconnect(successListener);
    disconnect(failureListener);
}

void RegisterView::setBusy(bool busy)
{
    btnBack->setEnabled(!busy);
    btnRegister->setEnabled(!busy);
    btnRegister->setText(busy ? tr("Registering") : registerCaption());
}
