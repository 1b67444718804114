#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

/// One read of what an imported BMML file names: a symbol library or a picture.
struct SourceRequest {
    /// A "file:" URL or an "http:" or "https:" address; nothing else reaches a reader.
    QUrl location;
    /// More bytes than this make the read fail.
    qint64 maxBytes = 0;
};

struct SourceReply {
    bool ok = false;
    QByteArray data;
    QString error;
};

/// How the import reads files beside the imported one and pictures on the web. The storage layer provides
/// it; the import only calls it.
///
/// A reader reads a "file:" location only when it is a regular file (no device, pipe or folder), reads an
/// address with a plain GET that carries no cookie or credential of the document server, and fails a read
/// that grows beyond `maxBytes`. `done` runs once, later, and never after `context` is destroyed. The import
/// puts its own time limit on every read and ignores a reply that comes after it.
class ImportSourceReader {
public:
    virtual ~ImportSourceReader() = default;
    virtual void read(const SourceRequest& request, QObject* context, std::function<void(const SourceReply&)> done) = 0;
};

/// Locations of what an imported file names, and the reads of them with a time limit.
namespace ImportSource {

inline constexpr qint64 kMaxLibraryBytes = qint64(8) * 1024 * 1024;
inline constexpr qint64 kMaxPictureBytes = qint64(32) * 1024 * 1024;
inline constexpr int kDefaultTimeoutMs = 30000;

/// Whether the text, escaped or not, is an "http://" or "https://" address.
bool isWebAddress(const QString& text);

/// The location of a relative reference beside the file at `fileLocation` (a "file:" URL, or an http(s)
/// address): "." and empty segments drop, each ".." climbs one folder (never above the root). With
/// `unescape` the reference is URL-unescaped first. Invalid for a reference with a scheme of its own, for
/// control characters, and for a location that is neither a file nor an http(s) address.
QUrl besideFile(const QString& fileLocation, const QString& reference, bool unescape);

/// Starts a read through the reader; `done` runs once, with a failure when the reader is null, the reply is
/// too large, or nothing came within `timeoutMs`.
void read(ImportSourceReader* reader, const SourceRequest& request, int timeoutMs, QObject* context,
    std::function<void(const SourceReply&)> done);

} // namespace ImportSource
