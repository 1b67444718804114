/*
 * Checks copy, cut, paste and duplicate by selecting views on a page, calling the editor's
 * clipboard and reading what it asked for from the recorded edits. The transform tool's selection
 * is the input to each copy, cut and duplicate, so it is set before them. The recorded lists keep
 * growing through a test, so their order and size show which call caused what.
 */
#include "EditorFixture.h"

#include "editor/EditorClipboard.h"

namespace {

using Clipboard = EditorFixture;

// Gives the position stored in the element's transform as text, such as "120,70", so one
// comparison covers both coordinates.
QString at(const XmlNode& element)
{
    const XmlNode t = element.firstElement(u"transform");
    return t.attribute(u"x") + u"," + t.attribute(u"y");
}

TEST_P(Clipboard, RepeatedPastesCascadeByTheOffsetWithNewIdsAndKeepTheLock)
{
    UIComponent* a = page->add(buttonElement(u"a"_qs, 100, 50, 80, 30, u"isLocked=\"true\""_qs));
    editor().showTransformTool({a});
    EditorClipboard& clip = editor().clipboard();
    clip.doCopy();
    for (int i = 0; i < 3; ++i)
        clip.doPaste();
    ASSERT_EQ(edits.added.size(), 3);
    // Repeated pastes step by a distance that grows with the scale factor: at 2 it is 40, so the
    // copies land at 140,90, then 180,130, then 220,170.
    const int d = 20 * scale();
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        const XmlNode copy = edits.added[i];
        EXPECT_EQ(at(copy), QStringLiteral("%1,%2").arg(100 + (i + 1) * d).arg(50 + (i + 1) * d));
        EXPECT_EQ(copy.firstElement(u"transform").attribute(u"isLocked"), u"true");
        ids.append(copy.attribute(u"id"));
    }
    // The source's own id joins the three new ones, so a copy that reused it would leave fewer
    // than four after duplicates are removed.
    ids.append(u"a"_qs);
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 4);
}

TEST_P(Clipboard, CutAndDuplicatePasteOnce)
{
    UIComponent* a = page->add(buttonElement(u"a"_qs, 100, 50, 80, 30));
    EditorClipboard& clip = editor().clipboard();
    editor().showTransformTool({a});
    clip.doCut();
    EXPECT_EQ(edits.deleted, QList<QStringList>{QStringList{u"a"_qs}});
    clip.doPaste();
    clip.doPaste();
    EXPECT_EQ(edits.added.size(), 1);

    // Emptied so that the size checked next counts the duplicate alone and not the paste after the
    // cut.
    edits.added.clear();
    editor().showTransformTool({a});
    clip.doDuplicate();
    ASSERT_EQ(edits.added.size(), 1);
    // Duplicate places the copy 20 units away at any scale factor, and so does every later paste.
    EXPECT_EQ(at(edits.added[0]), u"120,70");
    clip.doPaste();
    EXPECT_EQ(edits.added.size(), 1);
    EXPECT_EQ(clip.pasteOffset(), 20);
}

TEST_P(Clipboard, AnInstanceOfAMasterTheDocumentLacksIsNotPasted)
{
    UIComponent* a = page->add(buttonElement(u"a"_qs, 100, 50, 80, 30));
    UIComponent* b = page->add(buttonElement(u"b"_qs, 200, 50, 80, 30));
    // The second element belongs to b, which was added last. Changing it in the page's own data is
    // what makes b an instance whose master cannot be found.
    XmlNode instance = page->dataProvider().firstElement(u"controls").elements().at(1);
    instance.setAttribute(u"isMasterComponent"_qs, u"true"_qs);
    instance.setAttribute(u"masterid"_qs, u"gone"_qs);
    editor().showTransformTool({a, b});
    editor().clipboard().doCopy();
    editor().clipboard().doPaste();
    ASSERT_EQ(edits.added.size(), 1);
    // Both controls are buttons, so the name alone cannot tell which was pasted; the missing
    // master flag shows that it was a.
    EXPECT_EQ(edits.added[0].attribute(u"name"), u"Button");
    EXPECT_NE(edits.added[0].attribute(u"isMasterComponent"), u"true");
}

TEST_P(Clipboard, PasteGoesIntoTheSelectedContainerAndDuplicateStaysBesideIt)
{
    const auto container = [](const QString& id, const QString& parent) {
        const QString nesting
            = parent.isEmpty() ? QString() : QStringLiteral(" isInnerComponent=\"true\" parentID=\"%1\"").arg(parent);
        return parseControl(
            QStringLiteral("<control name=\"FieldSet\" id=\"%1\" isContainer=\"true\"%2>"
                           "<data><label>Set</label></data><transform x=\"10\" y=\"10\" width=\"300\" height=\"200\"/>"
                           "<components/></control>")
                .arg(id, nesting));
    };
    UIComponent* outer = page->add(container(u"outer"_qs, {}));
    UIComponent* inner = page->add(container(u"inner"_qs, u"outer"_qs));
    XmlNode nested = buttonElement(u"b"_qs, 5, 5, 80, 30);
    nested.setAttribute(u"isInnerComponent"_qs, u"true"_qs);
    nested.setAttribute(u"parentID"_qs, u"outer"_qs);
    UIComponent* nestedButton = page->add(nested);
    UIComponent* loose = page->add(buttonElement(u"c"_qs, 400, 50, 80, 30));
    struct Row {
        QList<UIComponent*> selection;
        QString pasteInto;
        QString duplicateInto;
    };
    // A selected container takes the paste itself, while its duplicate goes to the container's
    // parent. A plain nested button sends both to its parent, and a mixed selection sends both to
    // no container.
    const Row rows[] = {
        {{outer}, u"outer"_qs, {}},
        {{inner}, u"inner"_qs, u"outer"_qs},
        {{nestedButton}, u"outer"_qs, u"outer"_qs},
        {{outer, loose}, {}, {}},
    };
    EditorClipboard& clip = editor().clipboard();
    for (const Row& row : rows) {
        editor().showTransformTool(row.selection);
        clip.doCopy();
        clip.doPaste();
        // The selection is set again so that the duplicate's destination depends on the row and
        // not on what the paste left selected.
        editor().showTransformTool(row.selection);
        clip.doDuplicate();
    }
    QStringList expected;
    for (const Row& row : rows)
        expected << row.pasteInto << row.duplicateInto;
    EXPECT_EQ(edits.addedInto, expected);
}

TEST_P(Clipboard, NothingIsCopiedOrPastedWithoutTheEditRight)
{
    UIComponent* a = page->add(buttonElement(u"a"_qs, 100, 50, 80, 30));
    editor().showTransformTool({a});
    editor().clipboard().doCopy();
    // The right is withdrawn only after the copy, so an empty clipboard cannot be the reason that
    // nothing is pasted.
    host.mayEdit = false;
    editor().clipboard().doPaste();
    editor().clipboard().doDuplicate();
    editor().doDelete();
    EXPECT_TRUE(edits.added.isEmpty());
    EXPECT_TRUE(edits.deleted.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, Clipboard, ::testing::Values(1, 2));

} // namespace
