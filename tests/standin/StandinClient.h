#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <utility>

/// What the tests say to the stand-in server, as the application says it: POSTs with percent-encoded query and form
/// values, and the session in the cookie that the sign-in sets.
namespace StandinTest {

using Pairs = QList<std::pair<QString, QString>>;

struct Response {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int httpStatus = 0;
    QByteArray body;
    std::shared_ptr<pugi::xml_document> xml = std::make_shared<pugi::xml_document>();

    pugi::xml_node root() const { return xml->document_element(); }
    QString status() const { return QString::fromUtf8(root().attribute("status").value()); }
    QString code() const { return QString::fromUtf8(root().attribute("code").value()); }
    /// Neither status "1" nor "2", as the application reads a reply.
    bool succeeded() const { return error == QNetworkReply::NoError && status() != u"1" && status() != u"2"; }
    QString text(const char* xpath) const;
};

/// The cipher text of a sign-in: the plain text of the account service, RSA PKCS#1 v1.5 per block, lower-case hex.
QString cipherText(const QString& nonce, const QString& password, const QString& userName, const QString& modulusHex,
    const QString& exponentHex);

class Client {
public:
    explicit Client(QString base);

    Response post(const QString& endpoint, const Pairs& query = {}, const Pairs& form = {}, int timeoutMs = 15000);
    /// The whole-document upload, which names the session in its address.
    Response upload(const QString& sessionKey, const QString& name, const QByteArray& package);

    Response signUp(const QString& email, const QString& password);
    Response signIn(const QString& email, const QString& password);
    /// Signs up and in; the session key.
    QString join(const QString& email, const QString& password = QStringLiteral("secret pass"));

private:
    Response finish(QNetworkReply* reply, int timeoutMs);

    QNetworkAccessManager manager;
    QString base;
};

} // namespace StandinTest
