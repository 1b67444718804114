/*
 * Checks how text from outside becomes a path: confine keeps relative paths below a folder, taking
 * dots and links into account, and packagePath accepts a single file name. A refusal is an empty
 * optional, so the caller gets no path at all.
 */
#include "platform/SafePath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SafePath, ConfinesOutsideTextToItsFolder)
{
    QTemporaryDir root;
    const QString folder = root.path();
    // A backslash counts as a separator, so `Pictures\a.png` becomes `Pictures/a.png` and
    // `..\secret` is refused like `../secret`. Dots may go down and back up, as in `./a/../b.xml`,
    // but not above the folder; empty text gives the folder itself.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"content.xml", folder + "/content.xml"},
        {"Pictures/a.png", folder + "/Pictures/a.png"},
        {"Pictures\\a.png", folder + "/Pictures/a.png"},
        {"./a/../b.xml", folder + "/b.xml"},
        {"", folder},
        {"../secret", std::nullopt},
        {"a/../../secret", std::nullopt},
        {"..\\secret", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"C:\\Windows", std::nullopt},
        {"a\nb", std::nullopt},
        {QStringLiteral("a") + QChar(0) + "b", std::nullopt},
    };
    for (const auto& [outside, path] : cases)
        EXPECT_EQ(SafePath::confine(folder, outside), path) << outside.toStdString();
}

TEST(SafePath, RefusesALinkThatLeadsOut)
{
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), root.filePath(QStringLiteral("out"))));
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("in")));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("in")), root.filePath(QStringLiteral("inner"))));
    // The target does not exist, so the link must be refused for where it points, not for what is
    // found there.
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("none")), root.filePath(QStringLiteral("dangling"))));
    EXPECT_EQ(SafePath::confine(root.path(), QStringLiteral("out/file")), std::nullopt);
    EXPECT_EQ(SafePath::confine(root.path(), QStringLiteral("dangling")), std::nullopt);
    // The parts behind the link do not exist yet, and the result keeps the link's own name instead
    // of the folder it resolves to.
    EXPECT_EQ(SafePath::confine(root.path(), QStringLiteral("inner/new/file")),
        std::optional<QString>(root.filePath(QStringLiteral("inner/new/file"))));
}

TEST(SafePath, PackagePathIsOnePlainFileName)
{
    const QString folder = QStringLiteral("/home/ann/Documents/Plandra wireframes");
    EXPECT_EQ(SafePath::packagePath(folder, QStringLiteral("Shop: draft.wfp")),
        std::optional<QString>(folder + QStringLiteral("/Shop: draft.wfp")));
    for (const char* name : {"", ".", "..", "a/b.wfp", "a\\b.wfp", "../b.wfp", "a\tb.wfp", "a\x7f.wfp"})
        EXPECT_EQ(SafePath::packagePath(folder, QString::fromLatin1(name)), std::nullopt) << name;
    // U+2028 is the Unicode line separator; it is refused like the control characters above.
    EXPECT_EQ(
        SafePath::packagePath(folder, QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b.wfp")), std::nullopt);
}
