/*
 * Sharing requests travel through a replaceable `post` hook: `send` builds the address, while
 * `ShareModelLink` passes on a finished one and reduces the result to its XML.
 */
#include "ui/share/ShareServer.h"

#include <QUrl>

void ShareServer::send(const QString& endpoint, const ShareForm& query, const ShareForm& form, Done done)
{
    // The query becomes part of the address; only `form` goes to the hook.
    const QString url = ManageModel::instance().appBaseURL + endpoint + queryText(query);
    if (!post) {
        done({.result = QStringLiteral("Fault"),
            .type = QStringLiteral("serverFailure"),
            .message = QStringLiteral("Server failure. Please try after some time"),
            .xmlResult = {}});
        return;
    }
    post(url, form, std::move(done));
}

QString ShareServer::queryText(const ShareForm& query)
{
    QString text;
    for (const auto& [name, value] : query) {
        // The still empty text marks the first pair: a=1, b="x y" gives "?a=1&b=x%20y".
        text += text.isEmpty() ? u'?' : u'&';
        text += QString::fromLatin1(QUrl::toPercentEncoding(name)) + u'='
            + QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    return text;
}

void ShareModelLink::post(const QString& url, std::function<void(const XmlNode& reply)> done)
{
    ShareServer& server = ShareServer::instance();
    if (!server.post) {
        done({});
        return;
    }
    // A failed result reaches the caller as an empty node.
    server.post(url, {},
        [done = std::move(done)](const RequestResult& result) { done(result.ok() ? result.xmlResult : XmlNode()); });
}
