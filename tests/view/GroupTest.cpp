/*
 * Checks how a group control fits itself to its members, scales them, takes in existing views and
 * dissolves. Helpers write the markup, the fixture opens it as a page, and each test then acts on
 * a group or master and compares the element tree with the views. A member's x is its place on the
 * page and xgroup its offset from the group's left edge, so many expected numbers are differences
 * of the two. XmlNode values act as handles onto the live document: a node fetched before a change
 * shows the result after it.
 */
#include "ViewFixture.h"

#include "model/vocab/WFEventConstants.h"

#include "view/MasterComponent.h"
#include "view/WFGroupControl.h"

namespace {

// The id doubles as the label, since %1 stands twice. The extra text lands inside the transform
// tag, so it has to be whole attributes such as minwidth="60".
QString button(const QString& id, int x, int y, int w, int h, const QString& extra = {})
{
    return QStringLiteral("<control name=\"Button\" id=\"%1\"><data><label>%1</label></data>"
                          "<transform x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" %6/></control>")
        .arg(id)
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .arg(extra);
}

// The 1 by 1 transform is a placeholder: the group takes its size from its members on opening,
// such as 200 for members that reach from 0 to 200. The members go in as ready markup, which lets
// groups nest.
QString group(const QString& id, const QString& members)
{
    return u"<control name=\"Group\" id=\""_qs + id
        + u"\" isGroup=\"true\"><data><label/></data><style bgFillStyle=\"Solid\" backgroundColor=\"0xFFFFFF\" "
          "backgroundAlpha=\"0.1\" borderColor=\"0x000000\" borderAlpha=\"0\"/>"
          "<transform x=\"0\" y=\"0\" width=\"1\" height=\"1\"/><groupcontrols>"_qs
        + members + u"</groupcontrols></control>"_qs;
}

/// The screen content with that master source in the document.
QString withMaster(QString content, const QString& source)
{
    // The masters go in right behind the pages by matching the exact closing tags, so content that
    // ends otherwise comes back without them. The content is taken by value, and the caller's
    // string stays as it was.
    return content.replace(
        u"</pages></wfcontent>"_qs, u"</pages><masterComponents>"_qs + source + u"</masterComponents></wfcontent>"_qs);
}

class Groups : public ViewFixture {
protected:
    WFGroupControl* groupView(Page* page, const QString& id)
    {
        // Null comes back both for an id without a view and for a view of another kind, as
        // qobject_cast passes null through.
        return qobject_cast<WFGroupControl*>(page->getChildByID(id));
    }
};

TEST_F(Groups, ResizesChildrenByWholePercentsWithinTheNewSize)
{
    // The scale is rounded to a whole percent before it is applied. 301 from 200 is 150.5 percent,
    // taken as 151: the width goes from 100 to 151 and the offset from 40 to 60.4, stored as 60.
    struct Row {
        int newWidth;
        QString width;
        QString offset;
    };
    // A group 200 wide holding a child 100 wide at offset 40 and one pinned at 60 wide along its right edge.
    const Row rows[] = {{300, u"150"_qs, u"60"_qs}, {150, u"75"_qs, u"30"_qs}, {301, u"151"_qs, u"60"_qs}};
    for (const Row& row : rows) {
        // The page is opened anew for each row, so that each resize starts from 200 and roundings
        // do not add up. The edge button makes the group start at 0; without it the left side
        // would be at 40 and the width 160.
        Page* page = open(buttonsScreen(0,
            group(u"g"_qs,
                button(u"a"_qs, 40, 0, 100, 30)
                    + button(u"p"_qs, 140, 50, 60, 30, u"minwidth=\"60\" maxwidth=\"60\""_qs)
                    + button(u"edge"_qs, 0, 0, 10, 30))));
        WFGroupControl* g = groupView(page, u"g"_qs);
        ASSERT_EQ(g->getWFProperty(u"width"_qs), u"200");
        g->setWFProperty(u"width"_qs, row.newWidth);
        const XmlNode a = ViewItems::elementOf(page->getChildByID(u"a"_qs));
        const XmlNode pinned = ViewItems::elementOf(page->getChildByID(u"p"_qs));
        EXPECT_EQ(transform(a, u"width"), row.width) << row.newWidth;
        EXPECT_EQ(transform(a, u"xgroup"), row.offset) << row.newWidth;
        EXPECT_EQ(transform(pinned, u"width"), u"60") << row.newWidth;
        // The pinned child cannot shrink, so its offset has to give way. At 150 the scaled offset
        // would be 105 and the child would end at 165; it may stand at 90 at most.
        EXPECT_LE(transform(pinned, u"xgroup").toDouble() + 60, row.newWidth) << row.newWidth;
        EXPECT_EQ(g->getWFProperty(u"width"_qs), QString::number(row.newWidth));
    }
}

TEST_F(Groups, AChildSpanningTheGroupKeepsWithinItWhenTheProportionRoundsUp)
{
    // From 340 to 380 is 11.8 percent, taken as 12: the spanning child would grow to 381 and stand at -1.
    for (const int newWidth : {380, 300}) {
        Page* page = open(
            buttonsScreen(0, group(u"g"_qs, button(u"wide"_qs, 0, 0, 340, 30) + button(u"a"_qs, 100, 40, 100, 30))));
        WFGroupControl* g = groupView(page, u"g"_qs);
        ASSERT_EQ(g->getWFProperty(u"width"_qs), u"340");
        g->setWFProperty(u"width"_qs, newWidth);
        const XmlNode wide = ViewItems::elementOf(page->getChildByID(u"wide"_qs));
        EXPECT_EQ(transform(wide, u"xgroup"), u"0") << newWidth;
        EXPECT_LE(transform(wide, u"width").toDouble(), newWidth) << newWidth;
        // From 340 to 300 is 88.2 percent, taken as 88, and the child gets 299.2: it may fall
        // short of the group by one unit but not stick out.
        EXPECT_GE(transform(wide, u"width").toDouble(), newWidth - 1) << newWidth;
    }
}

TEST_F(Groups, AGroupWithoutSizeScalesNoChildren)
{
    Page* page = open(buttonsScreen(0, group(u"g"_qs, button(u"a"_qs, 40, 0, 100, 0))));
    WFGroupControl* g = groupView(page, u"g"_qs);
    // The zero is written straight into the transform because the property setter would run the
    // very scaling under test. An old height of 0 gives no proportion to scale by, so the setter
    // has to take the 50 for the group alone.
    XmlNode(g->xmlTransform()).setAttribute(u"height"_qs, u"0"_qs);
    g->setWFProperty(u"height"_qs, 50);
    EXPECT_EQ(transform(ViewItems::elementOf(page->getChildByID(u"a"_qs)), u"height"), u"20");
    EXPECT_EQ(g->getWFProperty(u"height"_qs), u"50");
}

TEST_F(Groups, FitsToChildrenAndTakesTheLargestMinimum)
{
    Page* page = open(buttonsScreen(
        0, group(u"g"_qs, button(u"a"_qs, 10, 20, 50, 30, u"minwidth=\"45\""_qs) + button(u"b"_qs, 100, 80, 40, 20))));
    WFGroupControl* g = groupView(page, u"g"_qs);
    XmlNode b = ViewItems::elementOf(page->getChildByID(u"b"_qs));
    // Only the element is moved here. resetDimensions then has to measure from a's left side at 10
    // to b's new right side at 340, which gives the width 330, and to bring b's view and offset
    // into line.
    b.firstElement(u"transform").setAttribute(u"x"_qs, u"300"_qs);
    g->resetDimensions();
    EXPECT_EQ(g->getWFProperty(u"x"_qs), u"10");
    EXPECT_EQ(g->getWFProperty(u"width"_qs), u"330");
    EXPECT_EQ(g->getWFProperty(u"minwidth"_qs), u"45");
    // The minimum of 45 comes from a, the one member that has any; -1 stands for no maximum, as
    // neither member sets one.
    EXPECT_EQ(g->getWFProperty(u"maxwidth"_qs), u"-1");
    EXPECT_EQ(transform(b, u"xgroup"), u"290");
    EXPECT_EQ(page->getChildByID(u"b"_qs)->scenePos(), QPointF(300, 80));
}

TEST_F(Groups, UngroupPutsTheChildrenInTheGroupsPlaceAtTheirPositions)
{
    Page* page = open(buttonsScreen(2,
        group(u"g"_qs,
            button(u"c1"_qs, 100, 100, 40, 20, u""_qs) + button(u"c2"_qs, 150, 120, 40, 20)
                + button(u"c3"_qs, 120, 200, 40, 20))
            + button(u"z"_qs, 0, 0, 40, 20)));
    XmlNode c1 = ViewItems::elementOf(page->getChildByID(u"c1"_qs));
    // The key is planted to show that ungrouping on a plain page removes it. Inside a master the
    // members keep theirs.
    c1.setAttribute(u"masterchildid"_qs, u"k"_qs);
    WFGroupControl* g = groupView(page, u"g"_qs);
    int ungrouped = 0;
    int announced = 0;
    QObject::connect(g, &WFGroupControl::controlUngrouped, [&] { ++ungrouped; });
    // Connected after the page is open, so that the count holds just what ungrouping announces:
    // one view for each of the three children.
    QObject::connect(page, &Page::pageChildrenCreated, [&] { ++announced; });
    g->unGroup();

    EXPECT_EQ(ungrouped, 1);
    EXPECT_EQ(announced, 3);
    // The group stood third, between b1 and z, so its members take the places 2 to 4 in their own
    // order. Elements and views are two separate lists that have to agree.
    const QStringList order{u"b0"_qs, u"b1"_qs, u"c1"_qs, u"c2"_qs, u"c3"_qs, u"z"_qs};
    EXPECT_EQ(elementIds(page->xmlControls()), order);
    EXPECT_EQ(idsOf(ViewItems::controlChildren(page->uiControlsContainer())), order);
    EXPECT_EQ(page->getChildByID(u"c2"_qs)->scenePos(), QPointF(150, 120));
    EXPECT_EQ(transform(c1, u"x"), u"100");
    EXPECT_FALSE(c1.firstElement(u"transform").hasAttribute(u"xgroup"));
    EXPECT_FALSE(c1.hasAttribute(u"masterchildid"));
}

TEST_F(Groups, UngroupInsideAGroupRefitsTheOuterOneAndEmptyGroupsComplete)
{
    Page* page = open(buttonsScreen(0,
        group(u"outer"_qs,
            button(u"o"_qs, 0, 0, 40, 20)
                + group(u"inner"_qs, button(u"i1"_qs, 200, 200, 40, 20) + button(u"i2"_qs, 300, 260, 40, 20)))
            + group(u"empty"_qs, u""_qs)));
    WFGroupControl* inner = groupView(page, u"inner"_qs);
    inner->unGroup();
    WFGroupControl* outer = groupView(page, u"outer"_qs);
    EXPECT_EQ(elementIds(outer->xmlControls()), (QStringList{u"o"_qs, u"i1"_qs, u"i2"_qs}));
    EXPECT_EQ(idsOf(outer->getGroupChildren()), (QStringList{u"o"_qs, u"i1"_qs, u"i2"_qs}));
    // In the inner group, which started at 200, the offset of i2 was 100. Measured from the outer
    // one at 0 it is 300, and i2 ends at 340, the outer width.
    EXPECT_EQ(transform(ViewItems::elementOf(page->getChildByID(u"i2"_qs)), u"xgroup"), u"300");
    EXPECT_EQ(outer->getWFProperty(u"width"_qs), u"340");

    WFGroupControl* empty = groupView(page, u"empty"_qs);
    ASSERT_TRUE(empty);
    int ungrouped = 0;
    QObject::connect(empty, &WFGroupControl::controlUngrouped, [&] { ++ungrouped; });
    // There is no last child whose placing could end the work, yet the signal has to come once and
    // the element has to go.
    empty->unGroup();
    EXPECT_EQ(ungrouped, 1);
    EXPECT_EQ(elementIds(page->xmlControls()), (QStringList{u"outer"_qs}));
}

TEST_F(Groups, UngroupInsideAMasterKeepsTheMembersKeys)
{
    // The source gives m1 no masterchildid, so a key found on it later was assigned along the way.
    // Instance A starts with empty masterControls and gets mg from M.
    const QString source
        = u"<control name=\"Master Component\" id=\"M\" isMasterComponent=\"true\"><data><label/></data>"
          "<transform x=\"0\" y=\"0\" width=\"1\" height=\"1\"/><masterControls>"_qs
        + group(u"mg"_qs, button(u"m1"_qs, 0, 0, 40, 20, u"xgroup=\"0\" ygroup=\"0\""_qs))
        + u"</masterControls></control>"_qs;
    Page* page = open(withMaster(
        buttonsScreen(0,
            u"<control name=\"Master Component\" id=\"A\" isMasterComponent=\"true\" masterid=\"M\"><masterControls/></control>"_qs),
        source));
    WFGroupControl* inner = groupView(page, u"mg"_qs);
    ASSERT_TRUE(inner);
    inner->unGroup();
    const XmlNode member = ViewItems::elementOf(page->getChildByID(u"m1"_qs));
    EXPECT_EQ(member.parent().name(), u"masterControls");
    EXPECT_FALSE(member.attribute(u"masterchildid").isEmpty());
}

TEST_F(Groups, GroupingMovesExistingViewsIntoANewGroup)
{
    Page* page = open(buttonsScreen(3));
    UIComponent* first = page->getChildByID(u"b0"_qs);
    UIComponent* second = page->getChildByID(u"b1"_qs);
    XmlNode created = WFControlModel::makeFromTemplate(WFControlModel::strDefaultGroup);
    // The mark has createControl build the group without views for its members, since those exist
    // already and are handed over one by one. It is used up on creation and does not stay in the
    // document.
    created.setAttribute(u"createchildren"_qs, u"false"_qs);
    for (UIComponent* view : {first, second})
        created.firstElement(u"groupcontrols").appendChild(ViewItems::elementOf(view));
    int completed = 0;
    page->addEventListener(WFEventConstants::EVENT_GROUP_CHILDREN_CREATED, [&](UIEvent&) { ++completed; });
    auto* g = qobject_cast<WFGroupControl*>(page->createControl(created, true, 0));
    ASSERT_TRUE(g);
    EXPECT_FALSE(created.hasAttribute(u"createchildren"));
    EXPECT_TRUE(g->getGroupChildren().isEmpty());
    g->createPageControl(first);
    EXPECT_EQ(completed, 0);
    // Completion is reported with the second of the two members, not the first, so the elements
    // are appended to the group before the views are handed over.
    g->createPageControl(second);
    EXPECT_EQ(completed, 1);

    EXPECT_EQ(idsOf(g->getGroupChildren()), (QStringList{u"b0"_qs, u"b1"_qs}));
    EXPECT_EQ(idsOf(ViewItems::controlChildren(page->uiControlsContainer())), (QStringList{g->id(), u"b2"_qs}));
    EXPECT_EQ(g->getWFProperty(u"width"_qs), u"50");
    // The group starts at 0, so b1 keeps its scene position of 10 under the new parent and gets
    // the same number as its offset.
    EXPECT_EQ(second->scenePos(), QPointF(10, 10));
    EXPECT_EQ(transform(ViewItems::elementOf(second), u"xgroup"), u"10");
}

TEST_F(Groups, AMasterRefusesAnInstanceAsAChild)
{
    const QString source
        = u"<control name=\"Master Component\" id=\"M\" isMasterComponent=\"true\"><data><label/></data>"
          "<transform x=\"0\" y=\"0\" width=\"1\" height=\"1\"/><masterControls>"_qs
        + button(u"m1"_qs, 0, 0, 40, 20) + u"</masterControls></control>"_qs;
    Page* page = open(withMaster(
        buttonsScreen(0,
            u"<control name=\"Master Component\" id=\"A\" isMasterComponent=\"true\" masterid=\"M\"><masterControls/></control>"_qs),
        source));
    auto* master = qobject_cast<MasterComponent*>(page->getChildByID(u"A"_qs));
    ASSERT_TRUE(master);
    const XmlNode nested = parseNode(
        u"<control name=\"Master Component\" id=\"B\" isMasterComponent=\"true\" masterid=\"M\"><masterControls/></control>"_qs);
    int announced = 0;
    // One number tells the cases apart: a null view adds 1 and a real one 10. The expected 1 means
    // that the refusal is still announced, once and without a view.
    QObject::connect(page, &Page::pageChildrenCreated, [&](UIComponent* view) { announced += view ? 10 : 1; });
    EXPECT_EQ(master->createControl(nested, true, true), nullptr);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(host.calls.contains(u"tip masterinmaster"_qs));
    EXPECT_FALSE(nested.parent());

    // Grouping a plain control and an instance inside the master completes once, without the refused instance.
    XmlNode created = WFControlModel::makeFromTemplate(WFControlModel::strDefaultGroup);
    created.setAttribute(u"createchildren"_qs, u"false"_qs);
    auto* inner = qobject_cast<WFGroupControl*>(master->createControl(created, true, true));
    // Both controls are first created on the page, which accepts an instance where the master does
    // not. The refusal can then be tested on the handover of an existing view.
    UIComponent* plain = page->createControl(parseNode(button(u"x"_qs, 200, 0, 40, 20)), true);
    UIComponent* instance = page->createControl(
        parseNode(
            u"<control name=\"Master Component\" id=\"B\" isMasterComponent=\"true\" masterid=\"M\"><transform x=\"0\" "
            "y=\"300\" width=\"1\" height=\"1\"/><masterControls/></control>"_qs),
        true);
    ASSERT_TRUE(inner && plain && instance);
    int completed = 0;
    page->addEventListener(WFEventConstants::EVENT_GROUP_CHILDREN_CREATED, [&](UIEvent&) { ++completed; });
    XmlNode members = inner->xmlControls();
    members.appendChild(ViewItems::elementOf(plain));
    members.appendChild(ViewItems::elementOf(instance));
    inner->createPageControl(plain);
    EXPECT_EQ(completed, 0);
    inner->createPageControl(instance);
    // The refused instance counts as dealt with; otherwise the group would go on waiting for its
    // second member. Its view stays in the page's container.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(idsOf(inner->getGroupChildren()), (QStringList{u"x"_qs}));
    EXPECT_EQ(instance->parentObject(), page->uiControlsContainer());
}

} // namespace
