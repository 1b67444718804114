/*
 * Points a file browser view at temporary folders and checks which rows it offers, what picking a
 * row does, and where going back leads. The FileBrowser fixture fills a start folder with names
 * that should and should not be listed; the two plain tests need other start folders and build
 * their own view. Picking and going back are called directly on the view, and its signals are
 * recorded by spies.
 */
#include "base/ManageModel.h"
#include "base/Services.h"
#include "ui/browser/FileBrowserView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The names are sorted here, so the expectations do not depend on the order in which the view
// lists its rows.
QStringList rowNames(const FileBrowserView& view)
{
    QStringList names;
    for (const FileBrowserRow& row : view.rows())
        names.append(row.name);
    names.sort();
    return names;
}

} // namespace

/// A start folder holding import candidates and others, and a sub-folder whose name ends in an offered type.
struct FileBrowser : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(start.isValid());
        const QDir folder(start.path());
        // The names probe the filter one by one: "loud.BMML" differs in case, ".hidden.bmml" is
        // hidden, "notes.txt" has another type and "bmml" is a bare name without an extension.
        // That leaves "shop.bmml" and "list.wfp" of the files.
        for (const char* name : {"shop.bmml", "loud.BMML", "list.wfp", ".hidden.bmml", "notes.txt", "bmml"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(folder.mkpath(QStringLiteral("old.bmml/inner")));
        view.setBrowsePath(start.path());
        // "bmml" is given twice on purpose: a file of that type must still be listed once.
        view.setFileTypes({QStringLiteral("bmml"), QStringLiteral("wfp"), QStringLiteral("bmml")});
    }

    // Gives -1 for a name that is not listed, so a caller should expect the row to exist before
    // picking it.
    int indexOf(const QString& name) const
    {
        for (int i = 0; i < view.rows().size(); ++i) {
            if (view.rows().at(i).name == name)
                return i;
        }
        return -1;
    }

    // Services is declared ahead of the view, so it exists before the view is built and is
    // destroyed after it.
    Services services;
    QTemporaryDir start;
    FileBrowserView view;
};

TEST_F(FileBrowser, OffersFoldersAndVisibleFilesOfTheExactExtensions)
{
    EXPECT_EQ(rowNames(view), (QStringList{"list.wfp", "old.bmml", "shop.bmml"}));
    QSignalSpy picked(&view, &FileBrowserView::selectedFileLoadComplete);
    view.pick(indexOf(QStringLiteral("shop.bmml")));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.at(0).at(0).toString(), QDir(start.path()).filePath(QStringLiteral("shop.bmml")));
}

TEST_F(FileBrowser, BackClimbsToTheStartFolderAndThenLeaves)
{
    QSignalSpy closing(&view, &FileBrowserView::closeRequested);
    view.pick(indexOf(QStringLiteral("old.bmml")));
    EXPECT_EQ(view.title(), QStringLiteral("old.bmml"));
    EXPECT_EQ(rowNames(view), QStringList{"inner"});
    // The view is now two levels deep, in old.bmml/inner. Two steps back return to the start
    // folder without a close request, and only the third, made in the start folder itself, asks to
    // close.
    view.pick(0);
    view.back();
    view.back();
    EXPECT_EQ(view.currentFolder(), QDir::cleanPath(start.path()));
    EXPECT_EQ(closing.size(), 0);
    view.back();
    EXPECT_EQ(closing.size(), 1);
}

TEST(FileBrowserRoot, BackLeavesAStartFolderThatIsARoot)
{
    Services services;
    FileBrowserView view;
    // A root has no parent to climb to, so the first step back must already ask to close.
    view.setBrowsePath(QDir::rootPath());
    view.setFileTypes({QStringLiteral("bmml")});
    QSignalSpy closing(&view, &FileBrowserView::closeRequested);
    view.back();
    EXPECT_EQ(closing.size(), 1);
}

TEST(FileBrowserTitle, DecodesAFolderAddressButNotAPlainPath)
{
    QTemporaryDir parent;
    const QDir folder(parent.path());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("sub%20folder.bmml")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral("My Files")));
    Services services;
    // A percent sign in a folder's own name is part of the name; only an address escapes characters.
    const std::pair<QString, QString> cases[] = {
        {folder.filePath(QStringLiteral("sub%20folder.bmml")), QStringLiteral("sub%20folder.bmml")},
        {QUrl::fromLocalFile(folder.filePath(QStringLiteral("My Files"))).toString(), QStringLiteral("My Files")},
    };
    for (const auto& [start, title] : cases) {
        FileBrowserView view;
        view.setBrowsePath(start);
        view.setFileTypes({QStringLiteral("bmml")});
        EXPECT_EQ(view.title(), title) << qPrintable(start);
        // The title alone could be right while the path is not, so the folder opened must also
        // exist on disk, which a wrongly decoded "sub%20folder.bmml" would not.
        EXPECT_TRUE(QFileInfo(view.currentFolder()).isDir()) << qPrintable(view.currentFolder());
    }
}
