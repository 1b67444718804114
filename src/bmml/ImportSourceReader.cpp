/*
 * Resolves references found beside an imported file and reads sources under a time limit.
 * besideFile turns a relative reference into a full location, or an invalid URL when it cannot.
 * read wraps a reader so that a reply, a timeout or an early failure ends in at most one call of
 * `done`.
 */
#include "bmml/ImportSourceReader.h"

#include "base/StringUtils.h"
#include "platform/SafePath.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace ImportSource {

bool isWebAddress(const QString& text)
{
    const QString address = StringUtils::unescapeText(text).trimmed();
    return address.startsWith(u"http://", Qt::CaseInsensitive) || address.startsWith(u"https://", Qt::CaseInsensitive);
}

QUrl besideFile(const QString& fileLocation, const QString& reference, bool unescape)
{
    QUrl base(fileLocation);
    if (base.scheme().isEmpty() && fileLocation.startsWith(u'/'))
        base = QUrl::fromLocalFile(fileLocation);
    const QString scheme = base.scheme().toLower();
    if (!base.isValid() || (scheme != u"file" && scheme != u"http" && scheme != u"https"))
        return {};

    const QString relative = unescape ? StringUtils::unescapeText(reference) : reference;
    if (relative.isEmpty() || SafePath::hasControlCharacters(relative))
        return {};
    // "c:" or "ftp:" before the first separator: the reference names a place of its own.
    const qsizetype colon = relative.indexOf(u':');
    // A colon after the first slash, as in "a/b:c", is part of a name and is accepted.
    const qsizetype slash = relative.indexOf(u'/');
    if (colon >= 0 && (slash < 0 || colon < slash))
        return {};

    // For "/home/a/b.bmml" this leaves "home" and "a", the folder that holds the file.
    QStringList folder = base.path().split(u'/');
    folder.removeLast();
    folder.removeAll(QString());
    const QStringList segments = relative.split(u'/');
    QStringList kept;
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == u".")
            continue;
        // Steps back through the reference first, then through the folder: "../img/p.png" from
        // "/home/a" gives "/home/img/p.png". At the root it has no effect.
        if (segment == u"..") {
            if (!kept.isEmpty())
                kept.removeLast();
            else if (!folder.isEmpty())
                folder.removeLast();
            continue;
        }
        kept.append(segment);
    }
    if (kept.isEmpty())
        return {};
    QUrl location = base;
    location.setQuery(QString());
    location.setFragment(QString());
    // Decoded mode takes a percent sign in a name literally, matching the decoded path read from
    // the base.
    location.setPath(u'/' + (folder + kept).join(u'/'), QUrl::DecodedMode);
    return location;
}

void read(ImportSourceReader* reader, const SourceRequest& request, int timeoutMs, QObject* context,
    std::function<void(const SourceReply&)> done)
{
    // Shared by the timeout and the reply; whichever comes first empties it, and the other then
    // finds nothing to call.
    auto finish = std::make_shared<std::function<void(const SourceReply&)>>(std::move(done));
    auto fail = [finish](const QString& why) {
        if (!*finish)
            return;
        auto call = std::move(*finish);
        *finish = nullptr;
        call({.ok = false, .data = {}, .error = why});
    };
    if (!reader || !request.location.isValid()) {
        // Deferred to the event loop so that `done` does not run before read has returned.
        QTimer::singleShot(0, context, [fail] { fail(QStringLiteral("No reader for the location.")); });
        return;
    }
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context, [fail, timer] {
        timer->deleteLater();
        fail(QStringLiteral("The read timed out."));
    });
    timer->start(timeoutMs);
    // The timer may already be gone when a reply arrives, and the guard is null then.
    QPointer<QTimer> guard(timer);
    reader->read(request, context, [finish, guard, max = request.maxBytes](const SourceReply& reply) {
        if (!*finish)
            return;
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
        auto call = std::move(*finish);
        *finish = nullptr;
        // A limit of zero or less means no limit, and data of exactly the limit passes.
        if (reply.ok && max > 0 && reply.data.size() > max)
            call({.ok = false, .data = {}, .error = QStringLiteral("The file is too large.")});
        else
            call(reply);
    });
}

} // namespace ImportSource
