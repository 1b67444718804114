/*
 * Checks zip archives in memory and on disk: contents and order survive a round trip, names that
 * lead out of the folder are refused on writing and skipped on reading, and archives that are too
 * large or damaged fail as a whole. handMadeArchive goes to libzip directly to supply input for
 * the reading side.
 */
#include "platform/Zip.h"

#include "platform/AtomicFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

namespace {

/// An archive with entries whose names and kinds Zip::write refuses to make.
QByteArray handMadeArchive(const QList<std::pair<QByteArray, bool>>& namesAndLinks)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    // zip_close gives up the archive's reference to its source; this extra one keeps the buffer
    // alive to be read back, until zip_source_free below.
    zip_source_keep(target);
    for (const auto& [name, link] : namesAndLinks) {
        // Static because libzip reads the buffer only when the archive is closed, after this scope
        // has ended; the final 0 in the next call leaves its ownership here.
        static const char content[] = "payload";
        zip_source_t* data = zip_source_buffer(archive, content, sizeof content - 1, 0);
        const zip_int64_t index = zip_file_add(archive, name.constData(), data, 0);
        // The Unix mode sits in the upper 16 bits of the external attributes, and S_IFLNK there
        // marks the entry as a symbolic link.
        if (link)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    zip_close(archive);
    // The buffer holds the finished archive only after the close, so its size is asked for here
    // and not earlier.
    zip_source_open(target);
    zip_stat_t stat;
    zip_source_stat(target, &stat);
    QByteArray bytes(qsizetype(stat.size), '\0');
    zip_source_read(target, bytes.data(), stat.size);
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

} // namespace

TEST(Zip, RoundTripsNamedEntriesInOrder)
{
    // The samples cover a long run that compresses well, binary data with a zero byte inside
    // (hence the explicit length of 6) and an entry without content.
    const QList<ZipEntry> entries = {
        {QStringLiteral("content.xml"), QByteArray(50'000, 'a')},
        {QStringLiteral("META-INF/manifest.xml"), "<manifest/>"},
        {QStringLiteral("Pictures/_TQBK_1.png"), QByteArray("\x89PNG\0\1", 6)},
        {QStringLiteral("empty.txt"), {}},
    };
    for (const ZipCompression compression : {ZipCompression::Smallest, ZipCompression::Fastest}) {
        const ZipWriteResult written = Zip::write(entries, compression);
        ASSERT_TRUE(written.ok()) << written.error.toStdString();
        EXPECT_LT(written.bytes.size(), 5'000) << "entries are deflated";

        const ZipReadResult read = Zip::read(written.bytes);
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        ASSERT_EQ(read.entries.size(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(read.entries[i].name, entries[i].name);
            EXPECT_EQ(read.entries[i].data, entries[i].data);
        }
    }

    const ZipWriteResult written = Zip::write(entries);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Shop.wfp"));
    ASSERT_TRUE(AtomicFile::write(path, written.bytes).ok());
    EXPECT_EQ(Zip::readFile(path).data(QStringLiteral("META-INF/manifest.xml")), "<manifest/>");
    // An archive without entries is valid too and reads back without an error.
    EXPECT_TRUE(Zip::read(Zip::write({}).bytes).ok());
}

TEST(Zip, WriteRefusesNamesThatWouldEscape)
{
    for (const char* name : {"", "../a", "a/../../b", "/abs", "C:x", "dir/", "a\\b"})
        EXPECT_FALSE(Zip::write({{QString::fromLatin1(name), "x"}}).ok()) << name;
    // Both names are fine on their own; the duplicate is what is refused.
    EXPECT_FALSE(Zip::write({{QStringLiteral("a"), "1"}, {QStringLiteral("a"), "2"}}).ok());
}

TEST(Zip, ReadSkipsLinksAndEscapingNames)
{
    const QByteArray archive = handMadeArchive({
        {"content.xml", false},
        {"../evil.txt", false},
        {"Pictures/../../evil.txt", false},
        {"/etc/evil", false},
        {"..\\evil.txt", false},
        {"Pictures/link.png", true},
        {"Pictures/", false},
        {"Pictures\\a.png", false},
    });
    const ZipReadResult read = Zip::read(archive);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    QStringList names;
    for (const ZipEntry& entry : read.entries)
        names << entry.name;
    // Of the eight entries two are kept, one of them with its backslash turned into a slash. Five
    // are skipped: four names that lead out, and the link. The folder entry `Pictures/` counts as
    // neither.
    EXPECT_EQ(names, (QStringList{QStringLiteral("content.xml"), QStringLiteral("Pictures/a.png")}));
    EXPECT_EQ(read.skipped.size(), 5);
    EXPECT_TRUE(read.skipped.contains(QStringLiteral("Pictures/link.png")));
}

TEST(Zip, ReadRefusesBombsAndDamage)
{
    const ZipWriteResult bomb = Zip::write({{QStringLiteral("zeros"), QByteArray(8 << 20, '\0')}});
    ASSERT_TRUE(bomb.ok());
    // The entry unpacks to 8 << 20 = 8,388,608 bytes. A limit of 1 << 20 refuses it, while a limit
    // of exactly its size lets it through, so the limit is inclusive.
    EXPECT_FALSE(Zip::read(bomb.bytes, {.maxEntries = 10, .maxTotalSize = 1 << 20}).ok());
    EXPECT_TRUE(Zip::read(bomb.bytes, {.maxEntries = 10, .maxTotalSize = 8 << 20}).ok());

    QList<ZipEntry> many;
    // Eleven entries are one more than the limit of ten used below.
    for (int i = 0; i < 11; ++i)
        many.append({QStringLiteral("f%1").arg(i), "x"});
    const ZipWriteResult crowd = Zip::write(many);
    EXPECT_FALSE(Zip::read(crowd.bytes, {.maxEntries = 10}).ok());

    const ZipWriteResult whole = Zip::write({{QStringLiteral("content.xml"), QByteArray(20'000, 'q')}});
    // The cuts leave nothing, 30 bytes, half, and all but the last byte. Even the last one must
    // fail, because a zip's closing record stands at its end, and no entry may be returned from a
    // partial read.
    for (qsizetype cut : {qsizetype(0), qsizetype(30), whole.bytes.size() / 2, whole.bytes.size() - 1}) {
        const ZipReadResult read = Zip::read(whole.bytes.left(cut));
        EXPECT_FALSE(read.ok()) << cut;
        EXPECT_TRUE(read.entries.isEmpty());
    }
    QByteArray flipped = whole.bytes;
    // The length stays the same here, so the damage can be noticed only from the bytes themselves.
    flipped[60] = char(flipped[60] ^ 0x5A);
    EXPECT_FALSE(Zip::read(flipped).ok());
    EXPECT_FALSE(Zip::readFile(QStringLiteral("/no/such/archive.wfp")).ok());
}
