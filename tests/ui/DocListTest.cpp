/*
 * Checks the document list from its sorting and row text up to the whole screen working on real
 * files. The sort and row tests use hand-made nodes and need no screen. The screen tests share a
 * fixture that fills a temporary documents folder before it builds the view, then drive the view
 * through its actions and compare both its rows and the folder. Signing in is imitated by setting
 * the session's user name and showing the screen again.
 */
#include "ShellStandIn.h"

#include "base/ManageModel.h"
#include "base/Services.h"
#include "model/WFModel.h"
#include "ui/browser/DocListSort.h"
#include "ui/browser/DocListView.h"
#include "ui/browser/DocumentListItemRender.h"
#include "ui/popups/NameField.h"
#include "ui/popups/PopupNameEditor.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The name sits on the document itself and the date on its "properties" child, where sorting and
// the details text look for them. Without a date the attribute is present but empty.
XmlNode row(const QString& name, const QString& modified = {})
{
    XmlNode document = XmlNode::element(QStringLiteral("document"));
    document.setAttribute(QStringLiteral("name"), name);
    XmlNode properties = XmlNode::element(QStringLiteral("properties"));
    properties.setAttribute(QStringLiteral("lastmodified"), modified);
    document.appendChild(properties);
    return document;
}

QStringList names(const QList<XmlNode>& rows)
{
    QStringList result;
    for (const XmlNode& document : rows)
        result.append(document.attribute(u"name"));
    return result;
}

} // namespace

TEST(DocListSort, OrdersByNameIgnoringCaseAndKeepsEqualRowsInOrder)
{
    // "Shop" and "shop" compare equal: they stay in the order given, whichever the direction.
    const QList<XmlNode> given = {row("Shop"), row("beta"), row("shop"), row("Alpha")};
    // Descending is not the ascending result reversed: that would put "shop" before "Shop". The
    // comparison has to be turned round while the sort stays stable.
    const struct {
        bool descending;
        QStringList expected;
    } cases[] = {
        {false, {"Alpha", "beta", "Shop", "shop"}},
        {true, {"Shop", "shop", "beta", "Alpha"}},
    };
    for (const auto& [descending, expected] : cases) {
        // A fresh copy for each case, since starting from the previous result would change the
        // given order of equal rows.
        QList<XmlNode> rows = given;
        sortDocumentRows(rows, DocListSortKey::Name, descending);
        EXPECT_EQ(names(rows), expected) << "descending " << descending;
    }
}

TEST(DocListSort, OrdersByBothDateFormsAndKeepsEqualDatesInOrder)
{
    // The local list's date text and the server's form sort together.
    QList<XmlNode> rows = {row("new", "Mon Jan 7 09:05:03 GMT+0100 2013"), row("old", "Jul 5, 2012 10:30 AM"),
        row("same", "Mon Jan 7 09:05:03 GMT+0100 2013")};
    sortDocumentRows(rows, DocListSortKey::Date, false);
    EXPECT_EQ(names(rows), (QStringList{"old", "new", "same"}));
    sortDocumentRows(rows, DocListSortKey::Date, true);
    EXPECT_EQ(names(rows), (QStringList{"new", "same", "old"}));
}

TEST(DocumentRow, ShowsAuthorBeforeTheAtSignAndTheDateAsDayMonthYear)
{
    // The author is cut at the at sign only when something stands before it, so "@ann" stays
    // whole. A date that cannot be read, such as "yesterday", is shown as it is, and an empty one
    // drops its part of the line, whereas an empty author keeps its label.
    const struct {
        QString author;
        QString modified;
        QString details;
    } cases[] = {
        {"ann@example.com", "Jul 5, 2012 10:30 AM", "Author : ann  |  Size: 7  |  Modified on: 5 Jul, 2012"},
        {"@ann", "yesterday", "Author : @ann  |  Size: 7  |  Modified on: yesterday"},
        {"", "", "Author :   |  Size: 7"},
    };
    for (const auto& [author, modified, details] : cases) {
        XmlNode document = row("a.wfp", modified);
        document.setAttribute(QStringLiteral("author"), author);
        document.firstElement(u"properties").setAttribute(QStringLiteral("size"), QStringLiteral("7"));
        EXPECT_EQ(DocumentListItemRender::detailsText(document), details);
    }
}

/// A document list over a documents folder of three packages, a day apart: "b" newest, then "A", then "c".
struct DocListScreen : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The session settings come first because folder() is derived from them.
        ManageModel& session = ManageModel::instance();
        session.strUserDocumentsDirectory = home.path();
        session.arrDocFileExtensions = {QStringLiteral("wfp"), QStringLiteral("bmml")};
        WFModel::instance().currentDoclistType = QStringLiteral("openRecentDocs");
        const QDateTime now = QDateTime::currentDateTime();
        const std::pair<const char*, int> files[] = {{"c.wfp", -3}, {"A.wfp", -2}, {"b.wfp", -1}};
        for (const auto& [name, days] : files) {
            QFile file(folder().filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("package");
            // Written out before the time is set; bytes still buffered would reach the disk on
            // closing and move the modification time back to now.
            ASSERT_TRUE(file.flush());
            ASSERT_TRUE(file.setFileTime(now.addDays(days), QFileDevice::FileModificationTime));
        }
        // Built last, because the view's rows are expected to be there without any further call.
        view = std::make_unique<DocListView>();
        view->resize(1280, 800);
    }

    QDir folder() const { return QDir(ManageModel::instance().docsStorageDirectory()); }

    // Emits the row's own signal in place of a mouse tap. A name that is not listed selects
    // nothing and reports nothing.
    void select(const QString& name)
    {
        for (DocumentListItemRender* item : view->rowViews()) {
            if (item->data().attribute(u"name") == name)
                Q_EMIT item->tapped(item);
        }
    }

    // Members are destroyed in reverse order: the view goes first, then the temporary folder, the
    // shell and last the services.
    Services services;
    ShellStandIn shell;
    QTemporaryDir home;
    std::unique_ptr<DocListView> view;
};

TEST_F(DocListScreen, OpensNewestFirstAndEachSortPickFlipsTheDirection)
{
    EXPECT_EQ(names(view->rows()), (QStringList{"b.wfp", "A.wfp", "c.wfp"}));
    // The direction is one flag shared by both keys, and the cases build on each other. The list
    // opens descending by date; the picks turn it ascending, descending, then ascending again, so
    // the date pick shows the oldest package first.
    const std::pair<QString, QStringList> picks[] = {
        {DocListView::SORT_BY_NAME, {"A.wfp", "b.wfp", "c.wfp"}},
        {DocListView::SORT_BY_NAME, {"c.wfp", "b.wfp", "A.wfp"}},
        {DocListView::SORT_BY_DATE, {"c.wfp", "A.wfp", "b.wfp"}},
    };
    for (const auto& [pick, expected] : picks) {
        view->sortDocs(pick);
        EXPECT_EQ(names(view->rows()), expected) << pick.toStdString();
    }
}

TEST_F(DocListScreen, DeletesTheSelectedPackageAtOnceAndListsAgain)
{
    view->runAction(DocListView::ACTION_DELETE);
    EXPECT_EQ(view->rows().size(), 3) << "nothing is selected";
    select(QStringLiteral("A.wfp"));
    view->runAction(DocListView::ACTION_DELETE);
    EXPECT_FALSE(folder().exists(QStringLiteral("A.wfp")));
    EXPECT_EQ(names(view->rows()), (QStringList{"b.wfp", "c.wfp"}));
}

TEST_F(DocListScreen, RenamesThroughTheNameEditorAndRefusesAnotherPackagesName)
{
    // Typing "b" meets the existing b.wfp, so A.wfp keeps its name and can be selected again for
    // the second case. "Shop front" is free and becomes the whole new name, with the extension
    // added. The editor closes either way.
    const struct {
        QString typed;
        QStringList files;
    } cases[] = {
        {QStringLiteral("b"), {"A.wfp", "b.wfp", "c.wfp"}},
        {QStringLiteral("Shop front"), {"b.wfp", "c.wfp", "Shop front.wfp"}},
    };
    for (const auto& [typed, files] : cases) {
        select(QStringLiteral("A.wfp"));
        view->runAction(DocListView::ACTION_RENAME);
        auto* editor = qobject_cast<PopupNameEditor*>(shell.popup.get());
        ASSERT_TRUE(editor);
        QTest::keyClicks(editor->field(), typed);
        editor->findChild<QAbstractButton*>(QStringLiteral("btnDone"))->click();
        EXPECT_FALSE(shell.popup);
        EXPECT_EQ(folder().entryList(QDir::Files, QDir::Name | QDir::IgnoreCase), files) << typed.toStdString();
    }
}

TEST_F(DocListScreen, GreetsTheAccountSignedInOverItAndListsItsRowsAgain)
{
    const auto* welcome = view->findChild<QLabel*>(QStringLiteral("lblWelcome"));
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->text(), QStringLiteral("Welcome, "));
    EXPECT_EQ(view->rows().first().attribute(u"author"), QString());

    // A sign-up or sign-in leaves the list on top of the stack and shows it again.
    ManageModel::instance().strUserName = QStringLiteral("ann");
    // The name alone was changed so far; showing the screen has to refresh the same label, as
    // `welcome` is not looked up again, and rebuild the rows, whose author comes from the session.
    view->screenShown();
    EXPECT_EQ(welcome->text(), QStringLiteral("Welcome, ann"));
    EXPECT_EQ(view->rows().first().attribute(u"author"), QStringLiteral("ann"));
}
