/*
 * Supplies the network side of signing in, signing up and signing out as three functions installed
 * on the account service. Signing in and signing up are chains of two requests: the first fetches
 * the key material, the password is enciphered with it, and the second carries the cipher text.
 * Signing out is a single request. The steps run as callbacks, each started by the reply before
 * it, and `done` ends the chain with nullopt for success or a fault record for the caller. A
 * successful sign-in also fills the shared session.
 */
#include "storage/AccountExchange.h"

#include "base/ManageModel.h"
#include "base/TimeStamp.h"
#include "platform/Crypto.h"
#include "storage/DataController.h"
#include "storage/ManageConstants.h"
#include "storage/ValidateLogin.h"

#include <memory>

namespace {

using Done = std::function<void(std::optional<RequestResult>)>;

/// Sends one request on a controller that lives until its result has been handled.
void post(const QString& url, const std::function<void(const RequestResult&)>& handle)
{
    // A controller of its own for each request keeps the two steps of a chain apart, since a
    // handler may post again while its own reply is being delivered.
    auto* request = DataController::forOneRequest();
    QObject::connect(request, &DataController::result, request, [request, handle](const RequestResult& record) {
        // The controller is still emitting its signal here, so it must not be deleted directly;
        // deleteLater waits until control is back in the event loop.
        request->deleteLater();
        handle(record);
    });
    request->send(url);
}

QString address(const QString& endpoint, const ServerQuery& query = {})
{
    return ManageModel::instance().appBaseURL + endpoint + query.text();
}

/// The record of a refused sign-in or sign-up: the server's `msg`, else its `message` child, else the
/// request's own record.
RequestResult refusal(const RequestResult& record)
{
    const XmlNode root = record.xmlResult;
    const QString msg = root ? root.attribute(u"msg") : QString();
    if (!msg.isEmpty())
        return {
            .result = ManageConstants::STR_FAULT, .type = QStringLiteral("Failure"), .message = msg, .xmlResult = root};
    // The result is forced to a fault because the record may come from a request that succeeded,
    // such as a login reply without a user. Its type can then be empty, and the general server
    // failure text is filled in. A `message` child still replaces that text below.
    RequestResult refused = record;
    refused.result = ManageConstants::STR_FAULT;
    if (refused.type.isEmpty()) {
        refused.type = QStringLiteral("serverFailure");
        refused.message = SessionConstants::STR_MSG_CHECK_SERVER_CONNECTION;
    }
    const QString message = root ? root.firstElement(u"message").text() : QString();
    if (!message.isEmpty())
        refused.message = message;
    return refused;
}

/// The key request, then the cipher text of the password; `send` gets it and the one-time value.
void withCipher(const QString& userName, const QString& password, const Done& done,
    const std::function<void(const QString& cipher, const QString& oneTime)>& send)
{
    // Exactly one way out is taken: a failed key request hands its own record to `done`, an empty
    // cipher text hands over a server failure, and only otherwise does `send` run and take over
    // the duty to call `done`.
    post(address(ManageConstants::STR_URL_AUTHKEY, ServerQuery().add(QStringLiteral("cet"), TimeStamp::getTimeStamp())),
        [userName, password, done, send](const RequestResult& key) {
            if (!key.ok()) {
                done(key);
                return;
            }
            const XmlNode root = key.xmlResult;
            const QString oneTime = root.firstElement(u"n").text();
            // The one-time value goes into the cipher text and is also handed to `send`, which
            // must pass the same value on as `n`.
            const QString cipher = Crypto::encPass(
                oneTime, password, userName, root.firstElement(u"pm").text(), root.firstElement(u"pe").text());
            if (cipher.isEmpty()) {
                done(RequestResult{.result = ManageConstants::STR_FAULT,
                    .type = QStringLiteral("serverFailure"),
                    .message = SessionConstants::STR_MSG_CHECK_SERVER_CONNECTION,
                    .xmlResult = root});
                return;
            }
            send(cipher, oneTime);
        });
}

void signIn(const QString& userName, const QString& password, const Done& done)
{
    withCipher(userName, password, done, [done](const QString& cipher, const QString& oneTime) {
        const ServerQuery query = ServerQuery()
                                      .add(QStringLiteral("pass"), cipher)
                                      .add(QStringLiteral("n"), oneTime)
                                      .add(QStringLiteral("mobileApp"), QStringLiteral("true"))
                                      .add(QStringLiteral("loginApp"), ManageModel::instance().strAppType);
        // The session is filled before `done` runs, so the caller can already use the user id and
        // session id in its callback.
        post(address(ManageConstants::STR_URL_USER_LOGIN, query), [done](const RequestResult& reply) {
            const XmlNode root = reply.xmlResult;
            const XmlNode user = root ? root.firstElement(u"user") : XmlNode();
            const XmlNode key = root ? root.firstElement(u"authKey") : XmlNode();
            // A reply that names neither the user nor a session has not signed anybody in.
            if (!reply.ok() || (!user && !key)) {
                done(refusal(reply));
                return;
            }
            ManageModel& session = ManageModel::instance();
            session.setStrUserId(user.attribute(u"id"));
            session.strSessionId = key.text();
            ValidateLogin::instance().timestamp = root.firstElement(u"timestamp").text();
            done(std::nullopt);
        });
    });
}

// The email address takes the place of the user name in the cipher text. Success leaves the
// session untouched: an account that has just been registered is not signed in by this.
void signUp(const QString& email, const QString& password, const Done& done)
{
    withCipher(email, password, done, [email, done](const QString& cipher, const QString& oneTime) {
        const ServerQuery query = ServerQuery()
                                      .add(QStringLiteral("email"), email)
                                      .add(QStringLiteral("pass"), cipher)
                                      .add(QStringLiteral("n"), oneTime)
                                      .add(QStringLiteral("mobileApp"), QStringLiteral("true"))
                                      .add(QStringLiteral("loginApp"), ManageModel::instance().strAppType);
        post(address(ManageConstants::STR_URL_REGISTER_REQUEST, query), [done](const RequestResult& reply) {
            const XmlNode root = reply.xmlResult;
            // A reply that arrives without error is not enough; its message must equal the success
            // text exactly. With any other wording the reply goes through refusal(), which passes
            // the server's text on.
            if (reply.ok() && root
                && root.firstElement(u"message").text() == ManageConstants::REGISTER_SUCCESS_MESSAGE) {
                done(std::nullopt);
                return;
            }
            done(refusal(reply));
        });
    });
}

void signOut(const std::function<void()>& done)
{
    // The reply is ignored, so `done` runs even when the server reports an error or cannot be
    // reached.
    post(address(
             ManageConstants::STR_URL_USER_LOGOUT, ServerQuery().add(QStringLiteral("v"), TimeStamp::getTimeStamp())),
        [done](const RequestResult&) { done(); });
}

} // namespace

void AccountExchange::install(ValidateLogin& account)
{
    account.setExchange(signIn);
    account.setSignUpExchange(signUp);
    account.setSignOutExchange(signOut);
}
