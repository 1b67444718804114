/*
 * Checks the operations on whole screens: add, delete, rename, describe, reorder, shared
 * background and revert to a revision. A screen exists both as a page element in the document and
 * as a view in the model's list, so many checks compare the order of the two. Tests open the
 * document, run an operation as recorded and published, and then look at content, views, shown
 * index and undo. Payloads are also replayed on a reopened document, and malformed ones must leave
 * it as it was.
 */
#include "OperationFixture.h"

#include "operations/OperationRegistry.h"
#include "operations/PageOperations.h"
#include "operations/ScreenOperations.h"

#include <functional>

namespace {

// The first two screens have different backgrounds and the last two none, so a background copied
// from pb can be told from what was there before.
const QString kDocument = QStringLiteral(R"(<wfcontent><pages>
<page id="pa" name="A"><style bgFillStyle="Solid" backgroundColor="0xFFFFFF" backgroundAlpha="1" imagePath=""/><controls><control name="Button" id="b1"><transform x="1" y="2" width="3" height="4"/></control></controls><pagenotes status="" purpose="" description=""/></page>
<page id="pb" name="B"><style bgFillStyle="Solid" backgroundColor="0xFF0000" backgroundAlpha="0.5" imagePath=""/><controls/><pagenotes status="Proposed" purpose="" description=""/></page>
<page id="pc" name="C"><style/><controls/><pagenotes/></page>
<page id="pd" name="D"><style/><controls/><pagenotes/></page>
</pages><masterComponents/></wfcontent>)");

// Carries the id of the second screen, pb, but holds a control "old" where the current pb has
// none, which shows whether the revert took place.
const QString kRevision = QStringLiteral(
    R"(<page id="pb" name="B" user="ann" modifiedtime="1"><style/><controls><control name="Label" id="old"><transform x="5" y="5" width="9" height="9"/></control></controls><pagenotes/></page>)");

} // namespace

class ScreenOperations : public OperationTest {
public:
    QStringList pageIds() const
    {
        QStringList ids;
        for (const XmlNode& page : helper.getDocumentPages())
            ids.append(page.attribute(u"id"));
        return ids;
    }
    // Reads the ids through the views' own elements; a view left in the wrong place, or missing,
    // makes this list differ from pageIds().
    QStringList viewIds() const
    {
        QStringList ids;
        for (const ScreenViewPtr& view : model.acPages)
            ids.append(view->dataProvider().attribute(u"id"));
        return ids;
    }
    void run(const std::shared_ptr<DocumentOperation>& operation)
    {
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
    }
};

TEST_F(ScreenOperations, ApplyUndoRedoAndReplayGiveExactDocuments)
{
    using Make = std::function<std::shared_ptr<DocumentOperation>()>;
    // The operation is given as a function so that it is built after open() has loaded a new
    // document for its case.
    struct Case {
        const char* what;
        Make make;
        QStringList pagesAfter;
    };
    const Case cases[] = {
        {"add a screen at the end",
            [] {
                return std::make_shared<AddPageOperation>(
                    parseDocument(R"(<page id="pe" name="E"><style/><controls/><pagenotes/></page>)"),
                    AddPageOperation::showScreenCallback(), QJsonArray{4});
            },
            {"pa", "pb", "pc", "pd", "pe"}},
        {"add a screen at an index",
            [] {
                return std::make_shared<AddPageOperation>(
                    parseDocument(R"(<page id="pe" name="E"><style/><controls/><pagenotes/></page>)"), nullptr,
                    QJsonArray{}, 1);
            },
            {"pa", "pe", "pb", "pc", "pd"}},
        {"delete a screen", [] { return std::make_shared<DeletePageOperation>(1); }, {"pa", "pc", "pd"}},
        {"rename", [] { return std::make_shared<RenamePageOperation>(2, "Renamed"); }, {"pa", "pb", "pc", "pd"}},
        {"status", [] { return std::make_shared<PageDescriptionOperation>(1, "status", "Approved"); },
            {"pa", "pb", "pc", "pd"}},
        {"revert to a revision", [] { return std::make_shared<RevisionRevertOperation>(kRevision, 1); },
            {"pa", "pb", "pc", "pd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(kDocument);
        WFControlModel& m = model;
        UndoRedoManager& undo = manager;
        FakePublisher& localPublisher = publisher;

        const XmlNode before = m.xmlContent.deepCopy();
        run(c.make());
        const XmlNode after = m.xmlContent.deepCopy();
        // An operation that did nothing would pass the undo and redo comparisons below, so a real
        // change is demanded first.
        EXPECT_FALSE(after.sameContentAs(before));
        EXPECT_EQ(pageIds(), c.pagesAfter);
        EXPECT_EQ(viewIds(), c.pagesAfter);
        // One operation must publish exactly one payload; the assertion also keeps first() from
        // being called on an empty list.
        ASSERT_EQ(localPublisher.sent.size(), 1);
        const OperationPayload published = localPublisher.sent.first();

        undo.undo();
        EXPECT_SAME_XML(m.xmlContent, before);
        undo.redo();
        EXPECT_SAME_XML(m.xmlContent, after);
        undo.undo();
        EXPECT_SAME_XML(m.xmlContent, before);
        // Comparing the document alone would not notice a view left behind by the undo, so the
        // view order is checked as well.
        EXPECT_EQ(viewIds(), pageIds());

        // Opening again empties the model and the publisher's list, so the payload copied above
        // meets the starting document, as it would at a peer.
        open(kDocument);
        QString error;
        EXPECT_TRUE(OperationRegistry::replay(published, &error)) << qPrintable(error);
        EXPECT_SAME_XML(model.xmlContent, after);
    }
}

TEST_F(ScreenOperations, DeletingTheShownScreenShowsTheOneBefore)
{
    // Pairs of deleted and then shown index: the screen before takes over, and for the first
    // screen the index stays 0. Deleting 3 shows 2.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {3, 2}};
    for (const auto& [deleted, shown] : cases) {
        open(kDocument);
        model.intCurrPageNum = deleted;
        run(std::make_shared<DeletePageOperation>(deleted));
        EXPECT_EQ(canvas.shown, shown) << deleted;
    }
    open(kDocument);
    model.intCurrPageNum = 3;
    run(std::make_shared<DeletePageOperation>(1));
    // The shown screen itself does not change: with index 1 gone, the screen at 3 moves up to 2
    // and the current index must follow it.
    EXPECT_EQ(model.intCurrPageNum, 2) << "a screen before the shown one";
}

TEST_F(ScreenOperations, ADocumentWithoutScreensGetsOneUntilTheDeleteIsUndone)
{
    open(QStringLiteral(
        R"(<wfcontent><pages><page id="only" name="Only"><style/><controls/></page></pages></wfcontent>)"));
    const XmlNode before = snapshot();
    run(std::make_shared<DeletePageOperation>(0));
    ASSERT_EQ(helper.intTotalPages(), 1);
    // The remaining screen is a replacement with an id of its own. Undo has to remove it as well
    // as bring "only" back, otherwise the document would hold two screens.
    EXPECT_NE(helper.getPageByOrder(0).attribute(u"id"), "only");
    EXPECT_EQ(model.acPages.size(), 1u);
    manager.undo();
    EXPECT_SAME_XML(content(), before);
    EXPECT_EQ(model.acPages.size(), 1u);
}

TEST_F(ScreenOperations, ReorderMovesScreenAndViewAndMarksItMoved)
{
    open(kDocument);
    // The second index is the place the screen has after the move: pa is taken from 0, leaving pb,
    // pc, pd, and goes in at 2, between pc and pd.
    run(std::make_shared<ReorderPageOperation>(0, 2));
    EXPECT_EQ(pageIds(), (QStringList{"pb", "pc", "pa", "pd"}));
    EXPECT_EQ(viewIds(), pageIds());
    EXPECT_EQ(helper.getPageByOrder(2).attribute(u"action"), "moved");
    EXPECT_EQ(canvas.shown, 2);
    manager.undo();
    EXPECT_EQ(pageIds(), (QStringList{"pa", "pb", "pc", "pd"}));
    // Moving towards the front follows the same rule: pd leaves 3 and ends at 1, with pb and pc
    // each one place later.
    run(std::make_shared<ReorderPageOperation>(3, 1));
    EXPECT_EQ(pageIds(), (QStringList{"pa", "pd", "pb", "pc"}));
}

TEST_F(ScreenOperations, BackgroundForAllAndBackAgain)
{
    open(kDocument, true);
    // The operation takes styles as XML text, so the source screen's style is written out before
    // anything changes.
    const QString style = writeXmlString(helper.getPageByOrder(1).firstElement(u"style"));
    run(std::make_shared<ApplyBGToAllPagesOperation>(1, QStringList{style}));
    // The loop includes the source screen 1, which must be marked as updated too, although its
    // colour was already right.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(helper.getPageByOrder(i).firstElement(u"style").attribute(u"backgroundColor"), "0xFF0000") << i;
        EXPECT_EQ(helper.getPageByOrder(i).attribute(u"action"), "update");
    }
    EXPECT_EQ(helper.getBGApplyToAllXML().attribute(u"backgroundAlpha"), "0.5");
    manager.undo();
    EXPECT_EQ(helper.getPageByOrder(0).firstElement(u"style").attribute(u"backgroundColor"), "0xFFFFFF");
    // Undo leaves the attribute as "false", though the opened document had none on this style.
    // That is why single attributes are compared here and not the whole document.
    EXPECT_EQ(helper.getPageByOrder(1).firstElement(u"style").attribute(u"applyBGToAll"), "false");
    manager.redo();
    EXPECT_EQ(helper.getPageByOrder(3).firstElement(u"style").attribute(u"backgroundColor"), "0xFF0000");
    EXPECT_EQ(helper.getPageByOrder(1).firstElement(u"style").attribute(u"applyBGToAll"), "true");
}

TEST_F(ScreenOperations, RevertKeepsAPendingInsertOrMove)
{
    open(kDocument, true);
    // Stands for a screen whose insertion is still pending. The revision has no action attribute,
    // so the mark survives only if the revert carries it over to the new content.
    helper.getPageByOrder(1).setAttribute("action", "insert");
    run(std::make_shared<RevisionRevertOperation>(kRevision, 1));
    EXPECT_EQ(helper.getPageByOrder(1).attribute(u"action"), "insert");
    EXPECT_FALSE(model.getControlXML("old").isNull());
    // The view must be bound to the page element now in the document, or later changes would not
    // reach it.
    EXPECT_EQ(model.acPages[1]->dataProvider(), helper.getPageByOrder(1));
}

TEST_F(ScreenOperations, RevertUndoAndRedoLeaveTheRevertedScreenShown)
{
    open(kDocument);
    // The fake canvas sets the current index here, and sets it to -1 when the shown view is
    // released. An operation that replaces that view therefore has to show the screen again for
    // the index to stay 1.
    canvas.showScreen(1, false, false);
    run(std::make_shared<RevisionRevertOperation>(kRevision, 1));
    EXPECT_EQ(model.intCurrPageNum, 1);
    manager.undo();
    EXPECT_EQ(model.intCurrPageNum, 1);
    manager.redo();
    EXPECT_EQ(model.intCurrPageNum, 1);
    EXPECT_FALSE(model.getControlXML("old").isNull());
}

TEST_F(ScreenOperations, MalformedScreenPayloadsAreDropped)
{
    open(kDocument);
    const XmlNode before = snapshot();
    // Each payload breaks one expectation: tags that do not match, a root that is no page, an
    // index of -7, a number sent as text, an unknown notes property, a cut-off style, a document
    // type declaration, and an index of 1e12, far above the largest 32-bit int, 2147483647.
    const OperationPayload bad[] = {
        {"AddPageOperation", {{"xmlPage", "<page><unclosed></page>"}, {"intAddIndex", -1}}},
        {"AddPageOperation", {{"xmlPage", "<control/>"}, {"intAddIndex", -1}}},
        {"AddPageOperation", {{"xmlPage", "<page/>"}, {"intAddIndex", -7}}},
        {"DeletePageOperation", {{"intPageNumber", "1"}}},
        {"PageDescriptionOperation", {{"intPageNumber", 0}, {"strNotesProp", "onclick"}, {"strCurrentValue", "x"}}},
        {"ApplyBGToAllPagesOperation", {{"arrXmlStyles", QJsonArray{"<style"}}, {"intSrcPageNum", 0}}},
        {"RevisionRevertOperation",
            {{"strRevisionXml", "<!DOCTYPE page [<!ENTITY a 'b'>]><page/>"}, {"intPageNumber", 0}}},
        {"ReorderPageOperation", {{"intExistingIndex", 0}, {"intChangedIndex", 1e12}}},
    };
    for (const OperationPayload& p : bad) {
        SCOPED_TRACE(qPrintable(p.name));
        EXPECT_FALSE(OperationRegistry::replay(p));
    }
    // Refusing is not enough: a payload must be rejected before it has changed part of the
    // document or added a view.
    EXPECT_SAME_XML(content(), before);
    EXPECT_EQ(model.acPages.size(), 4u);
}
