/*
 * Keeps the login state and runs sign-in, sign-up and sign-out through replaceable functions,
 * reporting each outcome by signal. A successful sign-in records the account: name and id go to a
 * file, the password to the credential store if there is one and to memory. Reading the account
 * joins these sources again.
 */
#include "storage/ValidateLogin.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "platform/AtomicFile.h"
#include "storage/AIRWebConstants.h"
#include "storage/AIRWebUtils.h"

#include <QDir>

QString ValidateLogin::userInfoPath()
{
    return QDir(ManageModel::instance().appStorageDirectory()).filePath(AIRWebConstants::FILE_USER_INFO);
}

// When already logged in, the call answers at once with the current user, whatever name was
// passed. Without a sign-in function it reports a connection failure.
void ValidateLogin::loginUser(const QString& userName, const QString& password)
{
    ManageModel& session = ManageModel::instance();
    if (isLoggedIn) {
        Q_EMIT loginSuccess(session.strUserName, session.strUserId());
        return;
    }
    if (!signIn) {
        Q_EMIT loginFailure({.result = QStringLiteral("Fault"),
            .type = QStringLiteral("internetConnectionFailure"),
            .message = QStringLiteral("Please check your internet connection"),
            .xmlResult = {}});
        return;
    }
    signIn(userName, password, [this, userName, password](const std::optional<RequestResult>& failure) {
        if (failure) {
            isLoggedIn = false;
            Q_EMIT loginFailure(*failure);
            return;
        }
        isLoggedIn = true;
        // The name must be set before storeAccount, which takes it from the session.
        ManageModel::instance().strUserName = userName;
        // The result is not used: an account file that cannot be written does not turn the login
        // into a failure.
        storeAccount(password);
        Q_EMIT loginSuccess(userName, ManageModel::instance().strUserId());
    });
}

// A successful sign-up goes on to loginUser with the same details, so the caller hears the result
// through the login signals.
void ValidateLogin::registerUser(const QString& email, const QString& password)
{
    isLoggedIn = false;
    if (!signUp) {
        Q_EMIT loginFailure({.result = QStringLiteral("Fault"),
            .type = QStringLiteral("internetConnectionFailure"),
            .message = QStringLiteral("Please check your internet connection"),
            .xmlResult = {}});
        return;
    }
    signingUp = true;
    signUp(email, password, [this, email, password](const std::optional<RequestResult>& failure) {
        signingUp = false;
        // Cleared again because a login may have ended while the sign-up ran; loginUser would then
        // answer with that user instead of signing in the new one.
        isLoggedIn = false;
        if (failure) {
            Q_EMIT loginFailure(*failure);
            return;
        }
        loginUser(email, password);
    });
}

// Offline, or without a sign-out function, the logout is local and immediate; otherwise the state
// changes when the callback comes. The stored account stays in either case.
void ValidateLogin::logoutUser()
{
    if (!signOut || !ManageModel::instance().isNetStatus) {
        isLoggedIn = false;
        Q_EMIT logoutSuccess();
        return;
    }
    signOut([this] {
        isLoggedIn = false;
        Q_EMIT logoutSuccess();
    });
}

// Gives nothing if the file cannot be parsed or its root is not userInfo.
std::optional<StoredAccount> ValidateLogin::readStoredAccount()
{
    const XmlParseResult parsed = AIRWebUtils::readXMLFile(userInfoPath());
    if (!parsed.ok() || parsed.root.name() != u"userInfo")
        return std::nullopt;
    StoredAccount account{.username = parsed.root.firstElement(u"username").text(),
        .password = parsed.root.firstElement(u"password").text(),
        .userid = parsed.root.firstElement(u"userid").text()};
    if (!account.password.isEmpty()) {
        // A file written before passwords left it: the protected store takes the password over.
        if (credentials)
            credentials->writePassword(account.username, account.password);
    } else {
        // Without a store, the remembered password is given only for the session's own user name;
        // for another name it stays empty.
        if (credentials)
            account.password = credentials->readPassword(account.username).value_or(QString());
        else if (account.username == ManageModel::instance().strUserName)
            account.password = sessionPassword;
    }
    return account;
}

// An existing userInfo root is reused, so other elements in it survive. The result tells only
// whether the file was written, not whether the store took the password.
bool ValidateLogin::storeAccount(const QString& password)
{
    const ManageModel& session = ManageModel::instance();
    const XmlParseResult parsed = AIRWebUtils::readXMLFile(userInfoPath());
    XmlNode root
        = parsed.ok() && parsed.root.name() == u"userInfo" ? parsed.root : XmlNode::element(QStringLiteral("userInfo"));
    root.firstOrAppendElement(QStringLiteral("username")).setText(session.strUserName);
    // Written empty on purpose, which also removes a password an older file still held;
    // readStoredAccount takes an empty one as the sign to look elsewhere.
    root.firstOrAppendElement(QStringLiteral("password")).setText(QString());
    root.firstOrAppendElement(QStringLiteral("userid")).setText(session.strUserId());
    sessionPassword = password;
    if (credentials)
        credentials->writePassword(session.strUserName, password);
    return AtomicFile::write(userInfoPath(), writeXml(root)).ok();
}
