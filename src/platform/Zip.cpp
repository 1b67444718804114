/*
 * Unpacks zip archives into memory and builds them there through libzip, reporting every failure
 * as text in the result. Both ways of reading open the archive on their own and then share one
 * loop, which filters names, holds the limits and copies the data out before the archive is
 * released. Writing goes through a memory buffer that has to outlive the archive, because the
 * finished bytes are read back only after closing. The same name check serves both directions:
 * reading skips a bad name and goes on, writing refuses the whole list.
 */
#include "platform/Zip.h"

#include "platform/SafePath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include <sys/stat.h>
#include <zip.h>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Zip", text);
}

QString describe(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString describe(zip_t* archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

struct ArchiveCloser {
    // Discarding releases the archive without writing anything, which is all that an archive
    // opened for reading needs.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// For entries made on Unix the upper 16 bits of the attributes hold the file mode: 0xA1FF0000
// shifted gives 0xA1FF, and masked with S_IFMT 0xA000, which is S_IFLNK. Other systems give these
// bits another meaning, hence the test of `system`.
bool isSymbolicLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

/// Reads at most `budget` bytes of an entry; more than that, or a damaged stream, is an error.
QString readEntry(zip_t* archive, zip_uint64_t index, qint64 budget, QByteArray& data)
{
    // An empty return means success here; the text is the error otherwise, and `data` may then
    // hold part of the entry.
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return describe(archive);
    char buffer[1 << 16];
    for (;;) {
        const zip_int64_t count = zip_fread(file.get(), buffer, sizeof buffer);
        if (count < 0)
            return QString::fromLocal8Bit(zip_file_strerror(file.get()));
        // The loop has to run until zero is returned, since libzip reports a checksum mismatch
        // only on reaching the end of the data.
        if (count == 0)
            return {};
        // Checked before appending, so `data` never grows past the budget: with 100000 allowed, a
        // first chunk of 65536 is kept and a second of 40000 is refused, as 105536 would be too
        // many.
        if (data.size() + count > budget)
            return tr("The archive unpacks to more than it may.");
        data.append(buffer, qsizetype(count));
    }
}

ZipReadResult readArchive(zip_t* archive, const ZipLimits& limits)
{
    ZipReadResult result;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // The count covers folders and entries skipped later, and is tested before anything is
    // unpacked.
    if (count < 0 || count > limits.maxEntries) {
        result.error = tr("The archive holds too many entries.");
        return result;
    }

    qint64 total = 0;
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            result.error = describe(archive);
            return result;
        }
        QString name = QString::fromUtf8(stat.name);
        name.replace(u'\\', u'/');
        // With rooted names "/a/b.xml" becomes "a/b.xml", while "//a" keeps both slashes and is
        // then skipped as unsafe.
        if (limits.rootedNames && name.startsWith(u'/') && !name.startsWith(QLatin1String("//")))
            name.remove(0, 1);
        // This stands before the name check, so a folder is listed neither among the entries nor
        // among the skipped names.
        if (name.endsWith(u'/'))
            continue;
        if (isSymbolicLink(archive, index) || !Zip::isSafeEntryName(name)) {
            result.skipped << name;
            continue;
        }
        // The stated size is checked first and the bytes read are counted as well, since it may lie.
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(limits.maxTotalSize - total)) {
            result.error = tr("The archive unpacks to more than it may.");
            return result;
        }
        ZipEntry entry{name, {}};
        const QString error = readEntry(archive, index, limits.maxTotalSize - total, entry.data);
        if (!error.isEmpty()) {
            result.error = tr("The archive is damaged: %1").arg(error);
            result.entries.clear();
            return result;
        }
        // Counts the bytes really read. After 60 bytes under a limit of 100 the next entry may
        // take 40, and since no entry passes its budget, the remainder cast to unsigned above does
        // not fall below zero.
        total += entry.data.size();
        result.entries << std::move(entry);
    }
    return result;
}

} // namespace

// A missing entry and an entry without data look the same here; `contains` tells them apart.
QByteArray ZipReadResult::data(const QString& name) const
{
    for (const ZipEntry& entry : entries) {
        if (entry.name == name)
            return entry.data;
    }
    return {};
}

bool ZipReadResult::contains(const QString& name) const
{
    for (const ZipEntry& entry : entries) {
        if (entry.name == name)
            return true;
    }
    return false;
}

bool Zip::isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || SafePath::hasControlCharacters(name) || name.startsWith(u'/') || name.startsWith(u'\\'))
        return false;
    // Refuses a drive prefix with or without a separator after it, so both "C:/a" and "C:a" fail.
    if (name.size() >= 2 && name.at(1) == u':')
        return false;
    // Whole segments are compared: "a..b" passes, but "a/../b" is refused even though it would end
    // up inside the folder.
    const QStringList segments = QString(name).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    return !segments.isEmpty() && !segments.contains(QStringLiteral(".."));
}

static ZipReadResult notAnArchive()
{
    ZipReadResult result;
    result.error = tr("This is not a readable archive: it is empty.");
    return result;
}

ZipReadResult Zip::read(const QByteArray& bytes, const ZipLimits& limits)
{
    // libzip takes no bytes at all for an archive without entries; a real one has at least its end record.
    if (bytes.isEmpty())
        return notAnArchive();
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller and libzip reads straight from `bytes`, which must
    // therefore stay unchanged until the entries have been copied out.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        ZipReadResult result;
        result.error = describe(&error);
        zip_error_fini(&error);
        return result;
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        // The archive takes over the source only when opening succeeds, so after a failure it has
        // to be freed here.
        zip_source_free(source);
        ZipReadResult result;
        result.error = tr("This is not a readable archive: %1").arg(describe(&error));
        zip_error_fini(&error);
        return result;
    }
    zip_error_fini(&error);
    return readArchive(archive.get(), limits);
}

ZipReadResult Zip::readFile(const QString& path, const ZipLimits& limits)
{
    // A missing path is not caught here but goes on to `zip_open`, whose error then names the
    // reason.
    if (QFileInfo(path).isFile() && QFileInfo(path).size() == 0)
        return notAnArchive();
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    if (!archive) {
        zip_error_t error;
        // `zip_open` gives only a number, which has to become an error object before it can be
        // described.
        zip_error_init_with_code(&error, code);
        ZipReadResult result;
        result.error = tr("This is not a readable archive: %1").arg(describe(&error));
        zip_error_fini(&error);
        return result;
    }
    return readArchive(archive.get(), limits);
}

ZipWriteResult Zip::write(const QList<ZipEntry>& entries, ZipCompression compression)
{
    if (entries.isEmpty()) {
        // The end record alone, which libzip would not write for an archive without entries.
        return {QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'), {}};
    }

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        const QString text = describe(&error);
        zip_error_fini(&error);
        return {{}, text};
    }
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(target);
        const QString text = describe(&error);
        zip_error_fini(&error);
        return {{}, text};
    }
    zip_error_fini(&error);
    // Closing the archive gives up its reference to the target. This second one keeps the written
    // bytes alive for reading back, and the guard below releases it on every later return.
    zip_source_keep(target);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keptTarget(target, &zip_source_free);

    for (const ZipEntry& entry : entries) {
        // Stricter than reading, which turns backslashes into slashes and passes over folders:
        // here "a\b" and "a/" are both refused.
        if (!isSafeEntryName(entry.name) || entry.name.endsWith(u'/') || entry.name.contains(u'\\')) {
            zip_discard(archive);
            return {{}, tr("An archive entry may not be called \"%1\".").arg(entry.name)};
        }
        // The data is borrowed, not copied, and is read only during `zip_close`, so `entries` must
        // not change before then.
        zip_source_t* data = zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        const zip_int64_t index
            = data ? zip_file_add(archive, entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) : -1;
        // A name that occurs twice ends here too, because adding without an overwrite flag fails
        // for an existing name. As with opening, the source is still ours after a failure.
        if (index < 0) {
            if (data)
                zip_source_free(data);
            // The text belongs to the archive, so it is copied before the archive is discarded.
            const QString text = describe(archive);
            zip_discard(archive);
            return {{}, tr("Could not add \"%1\" to the archive: %2").arg(entry.name, text)};
        }
        zip_set_file_compression(
            archive, zip_uint64_t(index), ZIP_CM_DEFLATE, compression == ZipCompression::Fastest ? 1 : 9);
    }
    // Compression and writing happen in this call. On success it frees the archive; on failure the
    // archive stays open and still has to be discarded.
    if (zip_close(archive) != 0) {
        const QString text = describe(archive);
        zip_discard(archive);
        return {{}, text};
    }

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_open(target) != 0)
        return {{}, tr("Could not read the archive back.")};
    QByteArray bytes;
    if (zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        bytes.resize(qsizetype(stat.size));
        // A short read empties the array, so that the check below reports it instead of returning
        // a truncated archive.
        if (zip_source_read(target, bytes.data(), stat.size) != zip_int64_t(stat.size))
            bytes.clear();
    }
    zip_source_close(target);
    if (bytes.isEmpty())
        return {{}, tr("Could not read the archive back.")};
    return {bytes, {}};
}
