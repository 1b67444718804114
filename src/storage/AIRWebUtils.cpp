/*
 * Moves a document's files between a folder on disk and zip entries in memory, and clears away
 * what is no longer needed. Packing walks the folder recursively into one entry list for the zip
 * writer. Unpacking sends each entry of such a list through a single write routine, in which the
 * confined copy also ends, so target names are checked against their folder in one place. The
 * functions share no state, and a failure travels back to the caller as text in the result.
 */
#include "storage/AIRWebUtils.h"

#include "platform/AtomicFile.h"
#include "platform/SafePath.h"
#include "storage/DocumentPackage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("AIRWebUtils", text);
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Appends to `entries` as it recurses, with `prefix` carrying the path so far: for a folder "a"
// holding "b.xml", the inner call gets "a/" and adds "a/b.xml". Sorting by name keeps the entry
// order independent of the file system. After a failure the list is partly filled and must not be
// packed.
StorageResult zipFolder(const QString& folder, const QString& prefix, QList<ZipEntry>& entries)
{
    const QFileInfoList items
        = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& item : items) {
        // Links are tested before folders because isDir() looks through them: a link to a parent
        // folder would make the recursion circle.
        if (item.isSymLink() || AtomicFile::isTemporaryName(item.fileName()))
            continue;
        if (item.isDir()) {
            StorageResult inner = zipFolder(item.filePath(), prefix + item.fileName() + u'/', entries);
            if (!inner.ok())
                return inner;
            continue;
        }
        if (!item.isFile())
            continue;
        QFile file(item.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {tr("Could not read %1: %2").arg(shown(item.filePath()), file.errorString())};
        QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return {tr("Could not read %1: %2").arg(shown(item.filePath()), file.errorString())};
        if (data.isEmpty())
            data = DocumentPackage::kEmptyMarker;
        entries << ZipEntry{prefix + item.fileName(), data};
    }
    return {};
}

} // namespace

ZipLimits AIRWebUtils::packageLimits()
{
    // The 64 is widened to qint64 before the shift; the total is 64 * 1,048,576 = 67,108,864
    // bytes.
    return {.maxEntries = 10000, .maxTotalSize = qint64(64) << 20};
}

std::optional<QString> AIRWebUtils::readFile(const QString& path)
{
    QFile file(path);
    // An empty file yields an empty string, not nullopt, so a caller can tell it from a missing
    // one.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

XmlParseResult AIRWebUtils::readXMLFile(const QString& path)
{
    const std::optional<QString> text = readFile(path);
    if (!text)
        return {};
    return parseXml(text->toUtf8(), {.keepWhitespace = false});
}

ZipWriteResult AIRWebUtils::doFileZip(const QString& folder, ZipCompression compression)
{
    QList<ZipEntry> entries;
    const StorageResult listed = zipFolder(folder, QString(), entries);
    if (!listed.ok())
        return {{}, listed.error};
    return Zip::write(entries, compression);
}

ZipReadResult AIRWebUtils::readPackage(const QString& path)
{
    const QFileInfo info(path);
    // isFile() answers for the target of a link, so the link itself needs its own test.
    if (info.isSymLink() || !info.isFile()) {
        ZipReadResult result;
        result.error = tr("%1 is not a file.").arg(shown(path));
        return result;
    }
    return Zip::readFile(path, packageLimits());
}

StorageResult AIRWebUtils::writeEntries(const QList<ZipEntry>& entries, const QString& folder)
{
    for (const ZipEntry& entry : entries) {
        // Entries written before a failure stay on disk; clearing them is up to the caller, as
        // replaceWorkFolder does by deleting its whole unpacking folder.
        StorageResult written = writeFileToDisk(folder, entry.name, entry.data);
        if (!written.ok())
            return written;
    }
    return {};
}

StorageResult AIRWebUtils::writeFileToDisk(const QString& folder, const QString& name, const QByteArray& data)
{
    const std::optional<QString> target = SafePath::confine(folder, name);
    // A name such as "." or "a/.." does not leave the folder but resolves to the folder itself,
    // where no file can be written, so it is refused as well.
    if (!target || *target == QDir::cleanPath(QDir(folder).absolutePath()))
        return {tr("\"%1\" would lead outside %2.").arg(name, shown(folder))};
    if (name.endsWith(u'/')) {
        if (!QDir().mkpath(*target))
            return {tr("Could not create the folder %1.").arg(shown(*target))};
        return {};
    }
    const QString parent = QFileInfo(*target).path();
    if (!QDir().mkpath(parent))
        return {tr("Could not create the folder %1.").arg(shown(parent))};
    if (QFileInfo(*target).isDir())
        return {tr("%1 is a folder.").arg(shown(*target))};
    const AtomicFile::Result written = AtomicFile::write(*target, data);
    return {written.error};
}

StorageResult AIRWebUtils::copyConfined(
    const QString& sourceFolder, const QString& source, const QString& targetFolder, const QString& name)
{
    const std::optional<QString> from = SafePath::confine(sourceFolder, source);
    if (!from)
        return {tr("\"%1\" would lead outside %2.").arg(source, shown(sourceFolder))};
    const QFileInfo info(*from);
    if (info.isSymLink() || !info.isFile())
        return {tr("%1 is not a file.").arg(shown(*from))};
    QFile file(*from);
    if (!file.open(QIODevice::ReadOnly))
        return {tr("Could not read %1: %2").arg(shown(*from), file.errorString())};
    // The target name is confined inside this call, which is why only the source is checked above.
    return writeFileToDisk(targetFolder, name, file.readAll());
}

void AIRWebUtils::removeLeftOverTemporaries(const QString& folder, const QStringList& extensions, int minimumAgeSeconds)
{
    // ".NAME.XXXXXX": a write shortens NAME, its extension first, only where the whole would pass the longest file
    // name, so a name that long is a package's whatever it ends in.
    constexpr qsizetype kShortened = 255 - 8 - 3;
    const auto ofPackage = [&extensions](const QString& fileName) {
        // Strips the leading dot and the seven characters of ".XXXXXX": ".plan.wfp.a1B2c3" has 16
        // characters, so mid(1, 8) gives "plan.wfp" and the suffix looked up is "wfp".
        const QString target = fileName.mid(1, fileName.size() - 8);
        return extensions.contains(QFileInfo(target).suffix()) || QFile::encodeName(target).size() >= kShortened;
    };
    const QDateTime before = QDateTime::currentDateTime().addSecs(-minimumAgeSeconds);
    for (const QFileInfo& item : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!item.isSymLink() && AtomicFile::isTemporaryName(item.fileName()) && ofPackage(item.fileName())
            && item.lastModified() < before)
            QFile::remove(item.filePath());
    }
}

bool AIRWebUtils::removeFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // Must come before exists(), which looks through the link: a dangling link would count as
    // already gone and stay on disk.
    if (info.isSymLink())
        return QFile::remove(folder);
    if (!info.exists())
        return true;
    return QDir(folder).removeRecursively();
}
