#pragma once

#include "base/ManageModel.h"
#include "base/Services.h"
#include "storage/RequestResult.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

/// Form fields in the order given; indexed names ("email[0]") are plain names.
using ShareForm = QList<std::pair<QString, QString>>;

/// How the sharing panels reach the server: the shell fills `post` with the application's request layer.
/// Without it every request fails at once as a server failure.
struct ShareServer {
    static ShareServer& instance() { return Services::current().get<ShareServer>(); }

    using Done = std::function<void(const RequestResult& result)>;
    /// POSTs to the address (its query in the address, the form in the body); `done` runs exactly once.
    std::function<void(const QString& url, const ShareForm& form, Done done)> post;

    void send(const QString& endpoint, const ShareForm& query, const ShareForm& form, Done done);

    /// "?a=1&b=2" with every value percent-encoded in UTF-8; empty without pairs.
    static QString queryText(const ShareForm& query);

private:
    friend class ::Services;
    ShareServer() = default;
};

/// Lets the application state load the contact list through the same hook.
class ShareModelLink final : public ModelServerLink {
public:
    void post(const QString& url, std::function<void(const XmlNode& reply)> done) override;
};
