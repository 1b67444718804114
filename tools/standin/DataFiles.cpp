/*
 * Reads and replaces whole files, and checks package paths by their text alone without looking at
 * the disk; failures come back as false or an empty optional.
 */
#include "DataFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace DataFiles {

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    // Missing parent folders are created first, because QSaveFile does not make them.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write or a failed flush must be seen before commit, which would otherwise report success.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> packagePath(const QString& path)
{
    QString relative = path;
    if (relative.startsWith(u'/'))
        relative.remove(0, 1);
    if (relative.isEmpty() || relative.contains(u'\\') || relative.contains(QChar(0)) || relative.contains(u':'))
        return std::nullopt;
    // Empty segments are refused as well, so "a//b" and "a/" fail, and so does "//a", which loses
    // just one leading slash above.
    for (const QString& segment : relative.split(u'/')) {
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            return std::nullopt;
    }
    return relative;
}

} // namespace DataFiles
