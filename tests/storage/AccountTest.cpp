#include "StorageFixture.h"

#include "base/XmlIO.h"
#include "storage/ValidateLogin.h"

#include <QSignalSpy>

using AccountTest = StorageFixture;

TEST_F(AccountTest, AStoredPasswordMovesIntoTheProtectedStore)
{
    MemoryCredentials store;
    ValidateLogin& login = ValidateLogin::instance();
    login.setCredentialStore(&store);
    {
        QFile old(ValidateLogin::userInfoPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("<userInfo><username>ann@example.org</username><password>s3cret</password>"
                  "<userid>12</userid><theme>dark</theme></userInfo>");
    }
    const std::optional<StoredAccount> account = login.readStoredAccount();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->password, u"s3cret");
    EXPECT_EQ(account->userid, u"12");
    EXPECT_EQ(store.passwords.value(QStringLiteral("ann@example.org")), u"s3cret");

    login.setExchange([](const QString&, const QString&, std::function<void(std::optional<RequestResult>)> done) {
        ManageModel::instance().setStrUserId(QStringLiteral("12"));
        done(std::nullopt);
    });
    QSignalSpy signedIn(&login, &ValidateLogin::loginSuccess);
    login.loginUser(QStringLiteral("ann@example.org"), QStringLiteral("s3cret"));
    ASSERT_EQ(signedIn.size(), 1);
    const XmlNode stored = AIRWebUtils::readXMLFile(ValidateLogin::userInfoPath()).root;
    EXPECT_TRUE(stored.firstElement(u"password").text().isEmpty());
    EXPECT_EQ(stored.firstElement(u"username").text(), u"ann@example.org");
    EXPECT_EQ(stored.firstElement(u"theme").text(), u"dark");
    EXPECT_EQ(login.readStoredAccount()->password, u"s3cret");

    login.setExchange({});
    login.logoutUser();
    QSignalSpy failed(&login, &ValidateLogin::loginFailure);
    login.loginUser(QStringLiteral("bob@example.org"), QStringLiteral("x"));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(AIRWebUtils::readXMLFile(ValidateLogin::userInfoPath()).root.firstElement(u"username").text(),
        u"ann@example.org");
}
