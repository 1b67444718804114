#include "platform/SafePath.h"

#include <QDir>
#include <QFileInfo>

bool SafePath::hasControlCharacters(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029)
            return true;
    }
    return false;
}

namespace {

bool startsWithDriveLetter(const QString& path)
{
    if (path.size() < 2 || path.at(1) != u':' || !path.at(0).isLetter())
        return false;
    return path.size() == 2 || path.at(2) == u'/' || path.at(2) == u'\\';
}

/// Whether `path` lies in `folder` (or is it); both absolute and clean.
bool isInside(const QString& folder, const QString& path)
{
    if (path == folder)
        return true;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    return path.startsWith(prefix);
}

} // namespace

std::optional<QString> SafePath::confine(const QString& folder, const QString& relative)
{
    if (folder.isEmpty() || hasControlCharacters(relative))
        return std::nullopt;
    QString path = relative;
    path.replace(u'\\', u'/');
    if (path.startsWith(u'/') || startsWithDriveLetter(path))
        return std::nullopt;

    // Resolve the segments by hand, so that no ".." can climb above the folder even for a moment.
    QStringList kept;
    for (const QString& segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u".")
            continue;
        if (segment == u"..") {
            if (kept.isEmpty())
                return std::nullopt;
            kept.removeLast();
            continue;
        }
        kept << segment;
    }

    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString joined = kept.isEmpty() ? base : QDir::cleanPath(base + u'/' + kept.join(u'/'));
    if (!isInside(base, joined))
        return std::nullopt;

    // A link inside the folder may still lead out of it: compare the real paths of what exists.
    const QString realBase = QFileInfo(base).canonicalFilePath();
    if (!realBase.isEmpty()) {
        QString existing = joined;
        while (existing != base && !QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink())
            existing = QFileInfo(existing).path();
        // A dangling link has no real path, and whoever opens it creates its target, wherever that is.
        const QString realExisting = QFileInfo(existing).canonicalFilePath();
        if (realExisting.isEmpty() || !isInside(realBase, realExisting))
            return std::nullopt;
    }
    return joined;
}

std::optional<QString> SafePath::packagePath(const QString& documentsFolder, const QString& fileName)
{
    if (fileName.isEmpty() || fileName == u"." || fileName == u".." || hasControlCharacters(fileName))
        return std::nullopt;
    if (fileName.contains(u'/') || fileName.contains(u'\\'))
        return std::nullopt;
    return confine(documentsFolder, fileName);
}
