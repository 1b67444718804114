/*
 * Checks a titled frame control: where its body, border and scroll bar sit, how a long title is
 * cut, and when a double tap opens the title editor. Each test builds the XML with one helper,
 * lets the fixture turn it into a view, then reads the result off the view, its skin or the XML.
 * Most expected positions come from one offset: body and border start 6 below the control's top.
 */
#include "ControlFixture.h"

#include "controls/windows/FieldSet.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/ThemePiece.h"

namespace {

// The arguments are filled in one after another, so a title that itself holds %2 would receive the
// width. Title and attributes are pasted in as XML and must already be escaped.
XmlNode fieldSet(const QString& title, double width, double height, const QString& advanced = {})
{
    return parseControl(
        u"<control name=\"FieldSet\" id=\"f1\"><data><label>%1</label></data><transform x=\"20\" y=\"40\" "
        "width=\"%2\" height=\"%3\"/><text fontSize=\"12\"/><style/><advancedproperties %4/><components>"
        "<control name=\"Button\" id=\"b1\"><data><label>OK</label></data><transform x=\"5\" y=\"10\"/></control>"
        "</components></control>"_qs.arg(title)
            .arg(width)
            .arg(height)
            .arg(advanced));
}

using FieldSets = ControlFixture;

TEST_F(FieldSets, TheBodyAndNestedControlsStartSixBelowTheTop)
{
    auto* set = show<WFFieldSet>(fieldSet(u"Address"_qs, 300, 200, u"vScrollBar=\"true\""_qs));
    ASSERT_TRUE(set && set->scrollBar());
    EXPECT_EQ(set->uiComponents()->pos(), QPointF(0, 6));
    EXPECT_EQ(set->uiComponents()->width(), 300);
    EXPECT_EQ(set->uiComponents()->height(), 194);
    EXPECT_EQ(set->gapLeft(), 0);
    EXPECT_EQ(set->gapTop(), 6);
    // The nested button's resolved position is written back to the XML: 20 + 5 across and 40 + 6 +
    // 10 down, the 6 being the body's offset.
    const XmlNode nested = set->xmlData().firstElement(u"components").firstElement().firstElement(u"transform");
    EXPECT_EQ(nested.attribute(u"actualX"), u"25");
    EXPECT_EQ(nested.attribute(u"actualY"), u"56");

    auto* skin = qobject_cast<WFFieldSetSkin*>(set->skin());
    ASSERT_TRUE(skin && skin->borderPiece());
    EXPECT_EQ(skin->borderPiece()->pos(), QPointF(0, 6));
    EXPECT_EQ(skin->borderPiece()->height(), 194);
    // The scroll bar keeps 1 inside the border: top at 6 + 1, right edge at 300 - 1, height 194 -
    // 2.
    EXPECT_EQ(skin->scrollbar()->y(), 7);
    EXPECT_EQ(skin->scrollbar()->x() + set->scrollBar()->width(), 299);
    EXPECT_EQ(set->scrollBar()->height(), 192);
}

TEST_F(FieldSets, ALongTitleIsCutToTheFrame)
{
    auto* set = show<WFFieldSet>(fieldSet(u"A title far longer than the frame that holds it"_qs, 120, 80));
    ASSERT_TRUE(set && set->labelDisplay());
    auto* skin = qobject_cast<WFFieldSetSkin*>(set->skin());
    EXPECT_EQ(skin->legendBackground()->x(), 10);
    // From 10, a width of 105 ends at 115, which leaves 5 to the right edge.
    EXPECT_EQ(skin->legendBackground()->width(), 120 - 15);
    EXPECT_LE(set->labelDisplay()->x() + set->labelDisplay()->width(), 120 - 5);
    EXPECT_EQ(set->labelDisplay()->actualText(), u"A title far longer than the frame that holds it");
}

TEST_F(FieldSets, TheTitleIsEditedByDoubleTapOnlyWhileSelected)
{
    QList<LabelEditorHook::Request> opened;
    LabelEditorHook::install([&opened](const LabelEditorHook::Request& request) { opened.append(request); }, {});
    auto* set = show<WFFieldSet>(fieldSet(u"Address"_qs, 300, 200));
    ASSERT_TRUE(set && set->labelDisplay());
    const auto doubleTap = [set](const QPointF& local) {
        const QPointF stage = set->mapToScene(local);
        UIEvent tap(u"doubleClick"_qs, true);
        tap.setField(u"stageX"_qs, stage.x());
        tap.setField(u"stageY"_qs, stage.y());
        set->dispatchEvent(tap);
    };
    // A point inside the title's box; (150, 120) further down lies in the body and must not open
    // the editor even while the control is editable.
    const QPointF onTitle = set->labelDisplay()->pos() + QPointF(4, 6);
    doubleTap(onTitle);
    EXPECT_TRUE(opened.isEmpty());
    set->setIsEditable(true);
    doubleTap(QPointF(150, 120));
    EXPECT_TRUE(opened.isEmpty());
    doubleTap(onTitle);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().property, u"label");
    EXPECT_EQ(opened.first().label, set->labelDisplay());
}

} // namespace
