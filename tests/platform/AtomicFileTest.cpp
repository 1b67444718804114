/*
 * Checks that a file is written whole or not at all: after a failure at any step up to the rename,
 * the old content is still there and no extra file is left beside it.
 */
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The marker keeps a file that cannot be opened apart from an empty one.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(AtomicFile, WritesAndReplacesWholeFiles)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("content.xml"));
    ASSERT_TRUE(AtomicFile::write(path, "first").ok());
    EXPECT_EQ(contentOf(path), "first");

    const QByteArray large(300'000, 'x');
    ASSERT_TRUE(AtomicFile::write(path, large).ok());
    EXPECT_EQ(contentOf(path), large);
    ASSERT_TRUE(AtomicFile::writeText(path, QStringLiteral("é")).ok());
    // Text is stored as UTF-8, so this one character takes two bytes.
    EXPECT_EQ(contentOf(path), "\xc3\xa9");
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("content.xml")});
}

TEST(AtomicFile, AFailedStepLeavesTheOldFileAndSaysSo)
{
    using Step = AtomicFile::Step;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("content.xml"));
    ASSERT_TRUE(AtomicFile::write(path, "old").ok());
    // SyncFolder is left out because it comes after the rename, when the old content is already
    // gone.
    for (Step step : {Step::Open, Step::Write, Step::Flush, Step::Sync, Step::Close, Step::Rename}) {
        // The fault lives for one turn of the loop, so each step fails alone.
        AtomicFile::InjectedFault fault(step);
        const AtomicFile::Result result = AtomicFile::write(path, QByteArray(100'000, 'n'));
        EXPECT_FALSE(result.ok()) << int(step);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(contentOf(path), "old") << int(step);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << int(step);
    }

    // Once renamed, the new content is in place, but without a synced folder the write is not safe yet.
    AtomicFile::InjectedFault fault(Step::SyncFolder);
    EXPECT_FALSE(AtomicFile::write(path, "new").ok());
}

TEST(AtomicFile, AMissingFolderIsAFailure)
{
    QTemporaryDir folder;
    // The folders no and such do not exist, and write does not create them.
    const AtomicFile::Result result = AtomicFile::write(folder.filePath(QStringLiteral("no/such/file")), "x");
    EXPECT_FALSE(result.ok());
}
