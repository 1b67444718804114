/*
 * Drives the revision dialog against a source that records each request and holds back the reply
 * until the test gives it. The fixture opens a one-page document, installs the source and shows
 * the dialog. A test then calls setPageID, which leaves a callback in the source, and answer,
 * which runs it before returning, so rows, shown page and buttons can be read straight away. Row
 * texts are also checked on their own, without a dialog.
 */
#include "components/AppSkinList.h"
#include "components/CustomPanelButton.h"
#include "operations/OperationFixture.h"
#include "ui/dialogs/PopupRevisions.h"
#include "ui/dialogs/RevisionSource.h"
#include <QLabel>

#include <QSignalSpy>

namespace {

constexpr auto kDocument = R"(<wfcontent><pages><page id="p1" name="Home"><controls>
    <control name="Button" id="b1"><transform x="10" y="10" width="80" height="30"/><text>Now</text></control>
    </controls></page></pages></wfcontent>)";

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Each version carries its own XML declaration, so two joined versions form a reply of several
// documents in a row, not one document with one root.
QString version(const QString& attributes, const QString& label)
{
    return kDeclaration
        + QStringLiteral("<page id=\"p1\" name=\"Home\" %1><controls><control name=\"Label\" "
                         "id=\"l1\"><transform x=\"0\" y=\"0\" width=\"60\" height=\"20\"/>"
                         "<text>%2</text></control></controls></page>")
              .arg(attributes, label);
}

/// Answers when the test says so.
class FakeRevisions final : public RevisionSource {
public:
    void fetchRevisions(
        const QString& pageId, QObject*, std::function<void(const RequestResult&, const QString&)> done) override
    {
        asked.append(pageId);
        pending = std::move(done);
    }
    // Needs an earlier fetchRevisions, since an empty pending function throws when called. A newer
    // request replaces the callback of an older one.
    void answer(const QString& text, bool ok = true)
    {
        RequestResult result;
        result.result = ok ? QStringLiteral("Success") : QStringLiteral("Fault");
        if (!ok)
            result.type = QStringLiteral("serverFailure");
        pending(result, text);
    }

    QStringList asked;
    std::function<void(const RequestResult&, const QString&)> pending;
};

class RevisionHistory : public OperationTest {
public:
    RevisionHistory()
    {
        open(QString::fromUtf8(kDocument), true);
        RevisionSources::instance().install(&source);
        dialog.resize(1280, 800);
        dialog.show();
    }
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < dialog.list()->model()->rowCount(); ++i)
            texts.append(dialog.list()->model()->index(i, 0).data().toString());
        return texts;
    }

    // Declared before the dialog and so destroyed after it: the installed pointer stays valid for
    // the dialog's whole life.
    FakeRevisions source;
    PopupRevisions dialog;
};

} // namespace

TEST_F(RevisionHistory, ListsOnlyThePageElementsOfTheReplyAndShowsTheFirst)
{
    dialog.setPageID("p1");
    EXPECT_EQ(source.asked, QStringList{"p1"});
    EXPECT_EQ(dialog.title(), "Revision History for Home");
    // Three root elements arrive, but the status element gets no row and takes no number: the
    // second page is V 2, not V 3.
    source.answer(version("user=\"ann\"", "One") + QStringLiteral("<status code=\"x\"/>") + version("", "Two"));
    EXPECT_EQ(rows(), QStringList({"V 1 by ann", "V 2"}));
    ASSERT_NE(dialog.shownPage(), nullptr);
    EXPECT_EQ(dialog.shownIndex(), 0);
    EXPECT_FALSE(dialog.previewCaption()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.shownPage()->dataProvider().firstElement(u"controls").firstElement().firstElement(u"text").text(),
        "One");
    EXPECT_TRUE(dialog.revertButton()->isEnabled());
    // Choosing the shown row again keeps its view.
    Page* shown = dialog.shownPage();
    dialog.showVersion(0);
    EXPECT_EQ(dialog.shownPage(), shown);
}

TEST_F(RevisionHistory, GoesAfterItsHostClosedItAndItsPartsWereDisposed)
{
    // The test owns this dialog. Pending deferred deletions run before the delete below, so
    // closePopup may dispose of the parts but must leave the dialog itself alive, or it would be
    // destroyed twice.
    auto* closing = new PopupRevisions;
    closing->show();
    closing->setPageID("p1");
    source.answer(version("", "One"));
    ASSERT_NE(closing->shownPage(), nullptr);
    closing->closePopup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete closing;
}

TEST_F(RevisionHistory, TellsNoVersionsOnlyWhenTheReplyHoldsNoneAndReportsFailures)
{
    QSignalSpy closed(&dialog, &PopupDialog::closed);
    QSignalSpy failed(&dialog, &PopupRevisions::requestFailed);
    dialog.setPageID("p1");
    // A version whose text happens to hold the code is still a version.
    source.answer(version("", "IGN009"));
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(closed.size(), 0);

    // An empty reply neither closes nor fails. The code inside a failed reply counts as a failure
    // and does not close; the code as an attribute of a successful reply closes the dialog once.
    const struct {
        QString reply;
        bool ok;
        int closes;
        int failures;
    } cases[] = {{"", true, 0, 0}, {"<p>IGN009</p>", false, 0, 1}, {"<reply code=\"IGN009\"/>", true, 1, 0}};
    for (const auto& [reply, ok, closes, failures] : cases) {
        // The spies and the dialog serve all three cases, so counts start afresh, and the row left
        // by the version above must vanish in the first case.
        closed.clear();
        failed.clear();
        dialog.setPageID("p1");
        source.answer(reply, ok);
        EXPECT_TRUE(rows().isEmpty()) << qPrintable(reply);
        EXPECT_FALSE(dialog.revertButton()->isEnabled()) << qPrintable(reply);
        EXPECT_EQ(dialog.shownPage(), nullptr) << qPrintable(reply);
        EXPECT_TRUE(dialog.previewCaption()->isVisibleTo(&dialog)) << qPrintable(reply);
        EXPECT_EQ(closed.size(), closes) << qPrintable(reply);
        EXPECT_EQ(failed.size(), failures) << qPrintable(reply);
    }
}

TEST(RevisionHistoryRows, DateOnlyForAStampIncludingTheStartOf1970)
{
    Services services;
    const auto row = [](const QString& attributes) {
        return PopupRevisions::rowText(parseDocument(QStringLiteral("<page %1/>").arg(attributes)), 3);
    };
    // Time zero falls on 31 December 1969 in zones west of Greenwich, so the expected day is
    // worked out in local time. QDate counts months from 1, the month list from 0.
    const QDate epoch = QDateTime::fromMSecsSinceEpoch(0).toLocalTime().date();
    const QString day = QStringLiteral("V 3 | %1 %2 %3, ")
                            .arg(epoch.day())
                            .arg(PopupRevisions::arrMonths.at(epoch.month() - 1))
                            .arg(epoch.year());
    EXPECT_TRUE(row("modifiedtime=\"0\" user=\"bob\"").startsWith(day)) << qPrintable(row("modifiedtime=\"0\""));
    EXPECT_TRUE(row("modifiedtime=\"0\" user=\"bob\"").endsWith(" by bob"));
    // An empty stamp means no date, while "0" above is a real one.
    EXPECT_EQ(row("modifiedtime=\"\" user=\"bob\""), "V 3 by bob");
    EXPECT_EQ(row(""), "V 3");
}

TEST_F(RevisionHistory, RevertReplacesTheScreenUndoablyAndCloses)
{
    dialog.setPageID("p1");
    // The revision's text comes back as it was typed, outer blanks and all.
    source.answer(version("", " Then "));
    QSignalSpy closed(&dialog, &PopupDialog::closed);
    dialog.revertButton()->click();
    // The click only emitted closed; the test plays the host here. The replaced screen must
    // outlast the dialog's parts.
    EXPECT_EQ(closed.size(), 1);
    // The host closes it, which removes its children; the dialog is destroyed after that.
    dialog.closePopup();
    ASSERT_TRUE(control("l1"));
    EXPECT_EQ(control("l1").firstElement(u"text").text(), " Then ");
    EXPECT_FALSE(control("b1"));
    manager.undo();
    // The screen is as it was; it stays marked for the next online save.
    EXPECT_EQ(control("b1").firstElement(u"text").text(), "Now");
    EXPECT_FALSE(control("l1"));
}
