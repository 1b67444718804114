/*
 * Drives the sign-in and register screens through their named child widgets, with the account
 * service's exchange replaced by a function that records the name and keeps the reply callback. A
 * test presses a button, checks the screen while the request is open, and then calls respond()
 * with a failure or with nothing for success. This puts the moment of the reply in the test's
 * hands, even after a screen has been cleared. The input checks of RegisterView are static and are
 * tested without the fixture.
 */
#include "ui/ShellStandIn.h"

#include "base/ManageModel.h"
#include "base/Services.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "storage/ValidateLogin.h"
#include "ui/account/RegisterView.h"
#include "ui/account/SignInView.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// The account service with an exchange that waits until the test answers it.
class AccountScreens : public ::testing::Test {
protected:
    AccountScreens()
    {
        // The members are built before this body runs, so the temporary directory already exists
        // and what the tests store goes there.
        ManageModel::instance().setAppStorageDirectory(home.path());
        ManageModel::instance().isNetStatus = true;
        ValidateLogin::instance().setExchange(
            [this](const QString& name, const QString&, std::function<void(std::optional<RequestResult>)> done) {
                names.append(name);
                // The reply is kept instead of being called, so the screen stays in its busy state
                // until respond() is used.
                answer = std::move(done);
            });
    }

    // Searches by object name and type and gives null when nothing matches, so a renamed widget
    // shows up as a null pointer in the tests.
    template <class T> T* child(QWidget& screen, const char* name) { return screen.findChild<T*>(QLatin1String(name)); }

    /// Answers the waiting exchange; it may start the next one.
    void respond(const std::optional<RequestResult>& failure) { std::exchange(answer, {})(failure); }

    Services services;
    ShellStandIn shell;
    QTemporaryDir home;
    QStringList names;
    // Holds a callback only while an exchange waits. respond() empties it before calling, so a
    // next exchange started from inside the callback can store its own here without losing it
    // afterwards.
    std::function<void(std::optional<RequestResult>)> answer;
};

// The reply for a failed request. Its message is text for the user, while the tests check only the
// title of the alert.
const RequestResult kRefused{.result = QStringLiteral("Fault"),
    .type = QStringLiteral("Failure"),
    .message = QStringLiteral("Wrong password"),
    .xmlResult = {}};

} // namespace

TEST_F(AccountScreens, SignInSendsWhatWasTypedAndComesBackAfterARefusal)
{
    SignInView view;
    view.resize(1280, 800);
    auto* name = child<AppSkinTextInput>(view, "txtUserName");
    auto* password = child<AppSkinTextInput>(view, "txtPassword");
    auto* button = child<AppSkinButton>(view, "btnSignIn");
    auto* link = child<AppSkinButton>(view, "btnRegister");
    // Kept from before the press, because the button shows another text while the request runs and
    // must get this one back.
    const QString caption = button->text();

    // Only the password is filled in, so the press has to be stopped by the missing name.
    password->setText(QStringLiteral("pw"));
    button->click();
    EXPECT_TRUE(names.isEmpty()) << "an empty field never reaches the service";

    // Two blanks are not an empty field. They reach the service as typed, without trimming, and
    // are still in the field after the refusal.
    name->setText(QStringLiteral("  "));
    button->click();
    ASSERT_EQ(names, QStringList{QStringLiteral("  ")});
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(link->isEnabled());
    EXPECT_EQ(button->text(), u"Authenticating...");
    button->click();
    EXPECT_EQ(names.size(), 1) << "a running sign-in ignores presses";

    respond(kRefused);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(link->isEnabled());
    EXPECT_EQ(button->text(), caption);
    EXPECT_EQ(shell.alerts, QStringList{QStringLiteral("Notification")});
    EXPECT_EQ(name->text(), u"  ");
}

TEST_F(AccountScreens, AScreenRemovedDuringASignInIgnoresTheLateReply)
{
    auto view = std::make_unique<SignInView>();
    child<AppSkinTextInput>(*view, "txtUserName")->setText(QStringLiteral("ann@example.org"));
    child<AppSkinTextInput>(*view, "txtPassword")->setText(QStringLiteral("pw"));
    child<AppSkinButton>(*view, "btnSignIn")->click();
    // The request must be open at this point, or there would be no late reply to test.
    ASSERT_TRUE(answer);
    bool announced = false;
    QObject::connect(view.get(), &AccountScreen::loginSuccess, [&] { announced = true; });
    // The screen is emptied but not destroyed, so the reply still meets a living object. It must
    // not announce the login, although ValidateLogin itself records it.
    view->removeAllItems();
    respond(std::nullopt);
    EXPECT_FALSE(announced);
    EXPECT_TRUE(ValidateLogin::instance().isLoggedIn);
}

TEST(RegisterChecks, NameTheFirstProblemInOrder)
{
    // The order of the checks matters when several things are wrong: missing fields come first,
    // then unequal passwords, and the form of the address last. That is why "nope" with "x" and
    // "y" reports the passwords and not the address.
    const struct {
        const char16_t* email;
        const char16_t* password;
        const char16_t* repeated;
        const char16_t* problem;
    } cases[] = {
        {u"", u"", u"", u"emailempty"},
        {u"a@b.org", u"", u"x", u"passwordempty"},
        {u"a@b.org", u"x", u"", u"confirmpasswordempty"},
        {u"a@b.org", u"Secret", u"secret", u"passwordmatch"},
        {u"nope", u"x", u"y", u"passwordmatch"},
        {u"a..b@c.org", u"x", u"x", u"invalidemail"},
        {u"a@c.org1", u"x", u"x", u"invalidemail"},
        {u"ab.org", u"x", u"x", u"invalidemail"},
        {u"a@b..org", u"x", u"x", u"invalidemail"},
        {u"ANN.LEE_1@MAIL-HOST.EXAMPLE.ORG", u"x", u"x", u""},
        {u"a-b.c@d.e.org", u"x", u"x", u""},
    };
    // The passwords are compared with regard to case. In an address, doubled dots on either side
    // of the @, a digit in the last label and a missing @ are refused, while capitals, underscores
    // and hyphens pass.
    for (const auto& row : cases) {
        EXPECT_EQ(RegisterView::inputProblem(QString::fromUtf16(row.email), QString::fromUtf16(row.password),
                      QString::fromUtf16(row.repeated)),
            QString::fromUtf16(row.problem))
            << QString::fromUtf16(row.email).toStdString();
    }
}

TEST(RegisterChecks, AHostileAddressIsRefusedQuickly)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(RegisterView::isValidEmail(QString(5000, u'a') + u'!'));
    // Long runs of allowed characters with a wrong end can make a backtracking pattern try a huge
    // number of splits. This input has 6002 characters, and both checks together must take less
    // than 1000 milliseconds.
    EXPECT_FALSE(RegisterView::isValidEmail(u"a@"_qs + QStringLiteral("a-").repeated(3000)));
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(AccountScreens, RegisterKeepsTheFieldsAfterAFailedSignUp)
{
    ValidateLogin::instance().setSignUpExchange(
        [this](const QString& name, const QString&, std::function<void(std::optional<RequestResult>)> done) {
            // The prefix tells sign-ups from sign-ins in the shared list of names. Both kinds
            // leave their callback in the same place.
            names.append(u"up:"_qs + name);
            answer = std::move(done);
        });
    RegisterView view;
    child<AppSkinTextInput>(view, "txtEmail")->setText(QStringLiteral("ann@example.org"));
    child<AppSkinTextInput>(view, "txtPassword")->setText(QStringLiteral("pw"));
    child<AppSkinTextInput>(view, "txtRepeat")->setText(QStringLiteral("pw"));
    auto* button = child<AppSkinButton>(view, "btnRegister");
    button->click();
    EXPECT_EQ(button->text(), u"Registering");
    EXPECT_FALSE(child<AppSkinButton>(view, "btnBack")->isEnabled());
    respond(kRefused);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), u"Register");
    EXPECT_EQ(shell.alerts, QStringList{QStringLiteral("Notification")});

    // A sign-up that works is followed by a sign-in of the same account.
    button->click();
    respond(std::nullopt);
    // The refused sign-up, its repetition and then the sign-in, which the successful reply started
    // from inside respond(). That last exchange is left unanswered.
    EXPECT_EQ(names, (QStringList{u"up:ann@example.org"_qs, u"up:ann@example.org"_qs, u"ann@example.org"_qs}));
}
