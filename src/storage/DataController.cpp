#include "storage/DataController.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "storage/ManageConstants.h"
#include "storage/ValidateLogin.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

RequestResult failure(const QString& type, const QString& message)
{
    return {.result = ManageConstants::STR_FAULT, .type = type, .message = message, .xmlResult = {}};
}

} // namespace

ServerQuery& ServerQuery::add(const QString& name, const QString& value)
{
    pairs += (pairs.isEmpty() ? u'?' : u'&') + encoded(name) + u'=' + encoded(value);
    return *this;
}

QString ServerQuery::text() const
{
    return pairs;
}

RequestResult ValidateResponse::isResponseStatusOK(const QByteArray& body)
{
    if (body.trimmed().isEmpty())
        return {.result = ManageConstants::STR_SUCCESS, .type = {}, .message = {}, .xmlResult = {}};
    const XmlParseResult parsed = parseXml(body, {.keepWhitespace = false});
    if (!parsed.ok())
        return failure(QStringLiteral("serverFailure"), SessionConstants::STR_MSG_CHECK_SERVER_CONNECTION);
    return validateEnvelope(parsed.root);
}

RequestResult ValidateResponse::transportFailure()
{
    if (ManageModel::instance().isNetStatus)
        return failure(QStringLiteral("serverFailure"), SessionConstants::STR_MSG_CHECK_SERVER_CONNECTION);
    return failure(QStringLiteral("internetConnectionFailure"), SessionConstants::STR_MSG_CHECK_CONNECTION);
}

ServerNetwork::~ServerNetwork()
{
    delete access.data();
}

QNetworkAccessManager& ServerNetwork::manager()
{
    if (!access) {
        // A child of the application object, so that a scripted driver sees its requests as work under way.
        access = new QNetworkAccessManager(QCoreApplication::instance());
        access->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return *access;
}

DataController::DataController(QObject* parent)
    : QObject(parent)
{
}

DataController::~DataController()
{
    if (pending) {
        pending->disconnect(this);
        pending->abort();
        pending->deleteLater();
    }
}

void DataController::send(const QString& url, const std::optional<FormFields>& form, std::optional<ResultKind> given)
{
    if (given)
        kind = *given;
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(ServerNetwork::instance().timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QByteArray body;
    for (const auto& [name, value] : form.value_or(FormFields{})) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    pending = ServerNetwork::instance().manager().post(request, body);
    connect(pending, &QNetworkReply::finished, this, &DataController::finished);
}

void DataController::finished()
{
    QNetworkReply* reply = pending;
    pending = nullptr;
    if (!reply)
        return;
    reply->disconnect(this);
    reply->deleteLater();
    body.clear();
    if (reply->error() != QNetworkReply::NoError) {
        Q_EMIT result(ValidateResponse::transportFailure());
        return;
    }
    body = reply->readAll();
    if (kind == ResultKind::Xml) {
        const RequestResult record = ValidateResponse::isResponseStatusOK(std::exchange(body, {}));
        // The server has ended the session; the next online step must sign in again.
        if (record.type == u"sessionTimeOut" || record.type == u"duplicateLogin")
            ValidateLogin::instance().isLoggedIn = false;
        Q_EMIT result(record);
        return;
    }
    Q_EMIT result({.result = ManageConstants::STR_SUCCESS, .type = {}, .message = {}, .xmlResult = {}});
}
