/*
 * Runs DataHelper against small documents written as XML text and checks the tree it leaves
 * behind: screens, shared masters with their instances, nested positions, size limits, defaults,
 * comment threads and manifest entries. The fixture-based tests first call open(), which stores
 * the document, passes its screens through addPage and marks it rendered; the edits after that are
 * the ones under test. Many checks turn on the "action" attribute, which tells the next save what
 * to send and depends on whether the document is online and whether the node already carries a
 * mark. The tests of pure tree functions need no open document and work on parsed fragments.
 * XmlNode acts as a handle to a shared node, so an edit made through one copy is seen through the
 * others.
 */
#include "DocumentFixture.h"

#include "model/WFModel.h"

namespace {

// None of the three screens carries an action mark, so online they count as known to the server.
// The edits below rely on that: deleting one of them has to be reported, while deleting a freshly
// added one does not.
const QString kThreeScreens = R"(<wfcontent><pages>
    <page id="A" name="A"><controls/></page><page id="B" name="B"><controls/></page><page id="C" name="C"><controls/></page>
  </pages><masterComponents/></wfcontent>)";

// Builds a detached screen from the default page template and hands it over as an owning pointer,
// which addPage takes. With an empty name the attribute is left as the template has it, and that
// is how the default naming test gets a screen that still needs a name.
ScreenViewPtr newScreen(const QString& id, const QString& name = {})
{
    XmlNode page = WFControlModel::makeFromTemplate(WFControlModel::strDefaultPage);
    page.setAttribute("id", id);
    if (!name.isEmpty())
        page.setAttribute("name", name);
    return ScreenViewPtr(new FakeScreen(page));
}

class Screens : public DocumentTest { };

TEST_F(Screens, OnlineEditsMarkWhatTheNextSaveSends)
{
    open(kThreeScreens);

    helper.addPage(newScreen("N", "N"));
    EXPECT_EQ(action(page(3)), "insert");

    // deletePage gives the view back to the caller instead of destroying it. The test keeps it, so
    // the same view and node can be put back further down, as an undo would do.
    ScreenViewPtr removed = helper.deletePage(1);
    ASSERT_TRUE(removed);
    EXPECT_EQ(pageIds(), QStringList({"A", "C", "N"}));
    EXPECT_EQ(pageIds(WFConstants::STR_PAGE_DELETED), QStringList({"B"}));
    EXPECT_EQ(action(removed->dataProvider()), "delete");

    // Undo puts it back where it was: it leaves the deleted list and moves on the server.
    helper.addPage(std::move(removed), 1);
    EXPECT_EQ(pageIds(), QStringList({"A", "B", "C", "N"}));
    EXPECT_TRUE(pageIds(WFConstants::STR_PAGE_DELETED).isEmpty());
    EXPECT_EQ(action(page(1)), "moved");
    EXPECT_EQ(helper.getPageInstance(1)->dataProvider(), page(1));

    // A screen the server never saw simply goes.
    helper.deletePage(3);
    EXPECT_TRUE(pageIds(WFConstants::STR_PAGE_DELETED).isEmpty());
    EXPECT_EQ(helper.intTotalPages(), 3);
    // The list of views has to shrink together with the pages in the document, because the same
    // position is used to look up both.
    EXPECT_EQ(model.acPages.size(), 3u);
}

// Offline there is no server to inform, so adding and deleting leave neither a mark nor an entry
// in the deleted list. Reordering is the exception and writes "moved" even here.
TEST_F(Screens, OfflineEditsLeaveNoMarksButMovesDo)
{
    open(kThreeScreens, "<wfcomments/>", "<manifest/>", false);

    // The steps give A,B,C,N, then F,A,B,C,N, and deleting position 1 takes out A, which leaves
    // F,B,C,N.
    helper.addPage(newScreen("N", "N"));
    helper.addPage(newScreen("F", "F"), 0);
    helper.deletePage(1);
    EXPECT_EQ(pageIds(), QStringList({"F", "B", "C", "N"}));
    EXPECT_TRUE(pageIds(WFConstants::STR_PAGE_DELETED).isEmpty());
    EXPECT_FALSE(write(model.xmlContent).contains("action="));

    helper.reOrderPage(3, 0, DataHelper::Placement::Before);
    EXPECT_EQ(pageIds(), QStringList({"N", "F", "B", "C"}));
    EXPECT_EQ(action(page(0)), "moved");
    // The target position is counted while the moved screen is still in its old place. In N,F,B,C
    // position 2 is B, so N lands behind B and the result is F,B,N,C. Counting after the removal
    // would have put it behind C.
    helper.reOrderPage(0, 2, DataHelper::Placement::After);
    EXPECT_EQ(pageIds(), QStringList({"F", "B", "N", "C"}));
}

// Positions past the end are legal input: with three screens, 3 is the first one that fails. A
// node lookup then answers with a null node, a view lookup with a null pointer, and an unknown id
// with an empty list.
TEST_F(Screens, LooksUpScreensByPositionAndId)
{
    open(kThreeScreens);
    EXPECT_TRUE(helper.getPageByOrder(5).isNull());
    EXPECT_EQ(helper.getPageInstance(3), nullptr);
    EXPECT_EQ(helper.getPageByID("B"), QList<XmlNode>({page(1)}));
    EXPECT_EQ(helper.getPageNumber(page(2)), 2);
    EXPECT_TRUE(helper.getPageByID("Z").isEmpty());
}

TEST(DefaultNames, NextNumberComesFromTheLastDigitsOfNamesWithThePrefix)
{
    // In the first case the numbers taken are 3, 2 and 7: "Mockup 10 copy 2" counts by its last
    // digits, not by the 10, "MockupX 7" counts because it too begins with the prefix, and "Login
    // 20" does not. The highest is 7, so the next is 8. The prefix is case sensitive, so "mockup
    // 5" is ignored. A name without digits, or with a number too large to hold, adds nothing, and
    // numbering starts at 1.
    const std::pair<QStringList, int> cases[] = {
        {{"Mockup 3", "Mockup 10 copy 2", "MockupX 7", "Login 20"}, 8},
        {{"mockup 5"}, 1},
        {{}, 1},
        {{"Mockup", "Mockup 99999999999999999999"}, 1},
    };
    for (const auto& [names, next] : cases) {
        QList<XmlNode> pages;
        for (const QString& name : names) {
            pages.append(XmlNode::element("page"));
            pages.last().setAttribute("name", name);
        }
        EXPECT_EQ(DataHelper::validateDefaultNameIndex(pages, "Mockup", "name"), next) << qPrintable(names.join('|'));
    }
}

// Numbers are given in document order, and a name just assigned counts for the screen after it.
// With "Mockup 1" stored, B becomes 2, C becomes 3 although its name attribute exists but is
// empty, and the screen added later becomes 4.
TEST_F(Screens, StoredAndNewScreensWithoutNameTakeTheNextDefaultName)
{
    // While the document renders, every stored screen passes through addPage.
    open(R"(<wfcontent><pages><page id="A" name="Mockup 1"/><page id="B"/><page id="C" name=""/></pages></wfcontent>)");
    EXPECT_EQ(page(1).attribute(u"name"), "Mockup 2");
    EXPECT_EQ(page(2).attribute(u"name"), "Mockup 3");

    helper.addPage(newScreen("N"));
    EXPECT_EQ(page(3).attribute(u"name"), "Mockup 4");
}

TEST_F(Screens, PictureOfAScreenIsAtLeast550By400OnWhite)
{
    open(kThreeScreens);
    const PageBitmap small = helper.getPageBitmap(0);
    EXPECT_EQ(small.pageName, "A");
    EXPECT_EQ(QSize(small.width, small.height), QSize(550, 400));
    EXPECT_EQ(small.bmpd.pixelColor(0, 0), QColor(Qt::black)); // the content's corner, shifted to the origin
    EXPECT_EQ(small.bmpd.pixelColor(100, 100), QColor(Qt::white));

    // The cast holds because open() builds a FakeScreen for every stored screen. Content larger
    // than the minimum sets the size, plus 5 on each axis: 800 by 600 gives 805 by 605.
    auto* screen = static_cast<FakeScreen*>(helper.getPageInstance(1));
    screen->content = QRectF(0, 0, 800, 600);
    const PageBitmap encoded = helper.getPageBitmap(1, true);
    EXPECT_EQ(QSize(encoded.width, encoded.height), QSize(805, 605));
    // With encoding requested, the picture comes back as JPEG bytes and the bitmap stays null, so
    // a caller must read one or the other depending on the flag.
    EXPECT_TRUE(encoded.bmpd.isNull());
    EXPECT_EQ(QImage::fromData(encoded.baImage, "JPEG").size(), QSize(805, 605));
    // A position without a screen yields an empty result with width 0.
    EXPECT_EQ(helper.getPageBitmap(7).width, 0);
}

class Masters : public DocumentTest {
protected:
    void SetUp() override
    {
        open(R"(<wfcontent><pages><page id="S"><controls>
              <control name="Master Component" id="I" isMasterComponent="true" masterid="M">
                <data><label navigateTo="S2">own</label></data>
                <transform x="300" y="200" width="1" height="1" isLocked="true"/>
                <masterControls>
                  <control name="Button" id="I-b" masterchildid="k1"><transform x="0" y="0" xgroup="0" ygroup="0"/></control>
                  <control name="Label" id="I-stale" masterchildid="gone"><transform/></control>
                </masterControls>
              </control></controls></page></pages>
            <masterComponents>
              <control name="Master Component" id="M" isMasterComponent="true">
                <data><label/></data><transform x="10" y="20" width="100" height="60"/>
                <masterControls>
                  <control name="Button" id="M-b" masterchildid="k1"><data><label>OK</label></data>
                    <transform x="15" y="25" xgroup="5" ygroup="5" width="40" height="20"/></control>
                  <control name="Group" id="M-g" isGroup="true" masterchildid="k2">
                    <transform x="30" y="40" xgroup="20" ygroup="20"/>
                    <groupcontrols><control name="Label" id="M-l" masterchildid="k3"><transform xgroup="7" ygroup="3"/></control></groupcontrols>
                  </control>
                </masterControls>
                <notes name="Header"/>
              </control>
            </masterComponents></wfcontent>)");
    }

    // Looks the source up again at each call, so a check sees the node that is in the list now,
    // even if an edit has put another one in its place.
    XmlNode source() const { return helper.getMasterComponentXML("M", false); }
};

// A rebuild mixes two origins. Position, lock, ids and the label's navigateTo come from the
// instance; size, content and the set of members come from the source.
TEST_F(Masters, AnInstanceShowsItsSourceKeepingItsOwnPlaceIdsAndAction)
{
    const XmlNode instance = model.getControlXML("I");
    const XmlNode rebuilt = helper.rebuildMasterInstance(instance);

    ASSERT_FALSE(rebuilt.isNull());
    // The rebuilt control takes the old one's place in the document, so callers must go on with
    // the returned node rather than the one they passed in.
    EXPECT_EQ(page(0).firstElement(u"controls").firstElement(), rebuilt);
    EXPECT_EQ(rebuilt.attribute(u"id"), "I");
    EXPECT_EQ(rebuilt.attribute(u"masterid"), "M");
    const XmlNode transform = rebuilt.firstElement(u"transform");
    EXPECT_EQ(transform.attribute(u"x"), "300");
    EXPECT_EQ(transform.attribute(u"width"), "100");
    EXPECT_EQ(transform.attribute(u"isLocked"), "true");
    EXPECT_EQ(rebuilt.firstElement(u"data").firstElement().attribute(u"navigateTo"), "S2");

    const QList<XmlNode> members = rebuilt.firstElement(u"masterControls").elements();
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0].attribute(u"id"), "I-b"); // paired by masterchildid
    EXPECT_EQ(members[0].firstElement(u"data").text(), "OK");
    EXPECT_EQ(members[1].attribute(u"id"), "M-g"); // new in the source
    // Member positions are worked out from the instance's corner plus the offsets stored in the
    // source: 300 + 5 = 305 and 200 + 5 = 205. The source's own position of 10,20 plays no part.
    EXPECT_EQ(members[0].firstElement(u"transform").attribute(u"x"), "305");
    EXPECT_EQ(members[0].firstElement(u"transform").attribute(u"y"), "205");
    // Offsets add up through the levels. The group stands at 300 + 20 = 320 and 200 + 20 = 220,
    // and its label at 320 + 7 = 327 and 220 + 3 = 223.
    const XmlNode label = members[1].firstElement(u"groupcontrols").firstElement().firstElement(u"transform");
    EXPECT_EQ(label.attribute(u"x"), "327");
    EXPECT_EQ(label.attribute(u"y"), "223");
    // A member whose key has no partner in the source disappears from the document along with its
    // id.
    EXPECT_EQ(model.getControlXML("I-stale"), XmlNode());

    // Online, the first call leaves M in the list marked "delete", because it has no "insert"
    // mark. The second call repeats the deletion with the document offline. After both there is no
    // source left to follow, and a rebuild reports that with a null node.
    helper.deleteMasterControl("M");
    model.isWebEnabled = false;
    helper.deleteMasterControl("M");
    EXPECT_TRUE(helper.rebuildMasterInstance(rebuilt).isNull());
}

TEST_F(Masters, ReplacingASourceTheServerHasUpdatesItInsteadOfInsertingItAgain)
{
    XmlNode instance = helper.rebuildMasterInstance(model.getControlXML("I"));
    ASSERT_FALSE(instance.isNull());
    // The instance took a stale "insert" from an earlier rebuild; the source was saved since.
    instance.setAttribute("action", "insert");

    // The source is found through the instance's masterid, but what is stored must remain a
    // source: it keeps its own id M and carries no masterid. The mark is decided by the state of
    // the stored source, not by the "insert" on the instance.
    helper.updateMasterComponentSource(instance);
    EXPECT_EQ(action(source()), "update");
    EXPECT_EQ(source().attribute(u"id"), "M");
    EXPECT_FALSE(source().hasAttribute(u"masterid"));
    // The link target belongs to the instance, so navigateTo does not travel into the source,
    // where other instances would pick it up.
    EXPECT_EQ(write(source().firstElement(u"data")), "<data><label/></data>");

    // Clearing the mark makes the source look saved again. Adding a control whose source is
    // already listed must then replace that entry, so the list still has one element and the mark
    // is "update".
    source().removeAttribute(u"action");
    helper.addMasterControl(instance);
    EXPECT_EQ(action(source()), "update");
    EXPECT_EQ(model.xmlMasterComponents.elements().size(), 1);

    // A source the server has not seen yet stays new.
    source().setAttribute("action", "insert");
    helper.updateMasterComponentSource(instance);
    EXPECT_EQ(action(source()), "insert");
    helper.addMasterControl(instance);
    EXPECT_EQ(action(source()), "insert");
}

TEST_F(Masters, SourcesAreStoredAndRemovedWithTheirMarks)
{
    // The new master is given its id and position before it is stored, because the member offsets
    // checked below are measured from that position: 50 - 40 = 10 and 60 - 40 = 20.
    XmlNode made = helper.createMasterComponentXML(
        {parse(R"(<control name="Button" id="b"><transform x="50" y="60"/></control>)")}, "Footer");
    made.setAttribute("id", "F");
    made.firstElement(u"transform").setAttribute("x", "40");
    made.firstElement(u"transform").setAttribute("y", "40");
    helper.addMasterControl(made);

    const XmlNode stored = helper.getMasterComponentXML("F", false);
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(action(stored), "insert");
    EXPECT_EQ(stored.firstElement(u"notes").attribute(u"name"), "Footer");
    const XmlNode member = stored.firstElement(u"masterControls").firstElement();
    // Storing a source requires a key on its members, since a later rebuild pairs the members of
    // an instance by that key.
    EXPECT_FALSE(member.attribute(u"masterchildid").isEmpty());
    EXPECT_EQ(member.firstElement(u"transform").attribute(u"xgroup"), "10");
    EXPECT_EQ(member.firstElement(u"transform").attribute(u"ygroup"), "20");

    const XmlNode linked = helper.createControlFromMaster(stored);
    EXPECT_EQ(linked.attribute(u"masterid"), "F");
    EXPECT_NE(linked.attribute(u"id"), "F");
    // A control that is already linked to a master is not linked a second time; the result has the
    // same XML, id included.
    EXPECT_TRUE(write(helper.createControlFromMaster(linked)) == write(linked));

    // New since the last save: gone at once. Known to the server: waits as "delete".
    helper.deleteMasterControl("F");
    EXPECT_TRUE(helper.getMasterComponentXML("F").isNull());
    helper.deleteMasterControl("M");
    // The lookup with its default second argument still returns a source that is waiting to be
    // deleted, so finding a node does not mean it is in use.
    EXPECT_EQ(action(helper.getMasterComponentXML("M")), "delete");
}

// Covers the three conversions of group members: screen positions to offsets, offsets to screen
// positions, and positions rebuilt from stored offsets after the group has moved. Each has to
// reach members of groups inside groups.
TEST(NestedPositions, MembersTurnBetweenScreenPositionsAndOffsetsAtEveryDepth)
{
    Services services;
    const QString group = R"(<control isGroup="true"><transform x="100" y="50"/><groupcontrols>
        <control><transform x="130" y="70"/></control>
        <control isGroup="true"><transform x="110" y="60"/><groupcontrols><control><transform x="111" y="65"/></control></groupcontrols></control>
      </groupcontrols></control>)";
    // Picks the transforms of the direct member, the inner group and the innermost member, in that
    // order. They are handles into the tree passed in, so they are fetched again after switching
    // trees.
    auto transforms = [](const XmlNode& g) {
        const QList<XmlNode> members = g.firstElement(u"groupcontrols").elements();
        return std::array{members[0].firstElement(u"transform"), members[1].firstElement(u"transform"),
            members[1].firstElement(u"groupcontrols").firstElement().firstElement(u"transform")};
    };

    XmlNode toOffsets = parse(group);
    // An offset is the member's position minus that of its direct parent: 130 - 100 = 30 and 70 -
    // 50 = 20. For the innermost member the parent is the inner group, so 111 - 110 = 1 and 65 -
    // 60 = 5.
    DataHelper::updateNestedChildrenPosition(toOffsets);
    auto t = transforms(toOffsets);
    EXPECT_EQ(t[0].attribute(u"xgroup") + "," + t[0].attribute(u"ygroup"), "30,20");
    EXPECT_EQ(t[2].attribute(u"xgroup") + "," + t[2].attribute(u"ygroup"), "1,5");

    XmlNode fromOffsets = parse(group);
    // In this direction x and y are read as offsets and replaced by sums, outer levels first. The
    // inner group moves to 110 + 100 = 210 and 60 + 50 = 110, and its member then to 111 + 210 =
    // 321 and 65 + 110 = 175. Going from the inside out would use the inner group's position
    // before it was corrected.
    DataHelper::updateNestedChildrenPosition(fromOffsets, false);
    t = transforms(fromOffsets);
    EXPECT_EQ(t[0].attribute(u"x") + "," + t[0].attribute(u"y"), "230,120");
    EXPECT_EQ(t[2].attribute(u"x") + "," + t[2].attribute(u"y"), "321,175");

    // A pasted group moved by the paste offset puts its members back from their offsets.
    toOffsets.firstElement(u"transform").setAttribute("x", "200.5");
    // This one reads xgroup and ygroup, which the first conversion left on the tree, and keeps
    // fractions: 200.5 + 30 = 230.5, and through the inner group 200.5 + 10 + 1 = 211.5.
    DataHelper::updateNestedChildrenPositionBasedOnGroup(toOffsets);
    t = transforms(toOffsets);
    EXPECT_EQ(t[0].attribute(u"x"), "230.5");
    EXPECT_EQ(t[2].attribute(u"x"), "211.5");
}

TEST_F(Masters, KeysStandExactlyOnElementsInsideAMaster)
{
    XmlNode group = parse(R"(<control isGroup="true" masterchildid="x"><groupcontrols>
        <control masterchildid="y"/>
        <control isMasterComponent="true"><masterControls><control/><control isContainer="true" isList="true">
          <components><container><control/></container></components></control></masterControls></control>
      </groupcontrols></control>)");
    // Keys are both removed and added in one pass. The outer group and its plain member lose
    // theirs because no master encloses them. The nested master gets none either, as it is the top
    // of its own set of members.
    helper.normalizeMasterChildIds(group);
    const QList<XmlNode> members = group.firstElement(u"groupcontrols").elements();
    EXPECT_FALSE(group.hasAttribute(u"masterchildid"));
    EXPECT_FALSE(members[0].hasAttribute(u"masterchildid"));
    EXPECT_FALSE(members[1].hasAttribute(u"masterchildid"));
    const QList<XmlNode> inside = members[1].firstElement(u"masterControls").elements();
    EXPECT_FALSE(inside[0].attribute(u"masterchildid").isEmpty());
    // A container element inside a list needs a key as well as the controls within it, although it
    // is not a control itself.
    const XmlNode tab = inside[1].firstElement(u"components").firstElement();
    EXPECT_FALSE(tab.attribute(u"masterchildid").isEmpty());
    EXPECT_FALSE(tab.firstElement().attribute(u"masterchildid").isEmpty());
}

TEST(ControlAttributes, StrippingRemovesWorkingAttributesAndWhatTheFlagsSay)
{
    Services services;
    const QString control
        = R"(<control id="g" createchildren="false" delIndex="2" isInnerComponent="true" parentID="c" masterchildid="k">
        <transform x="1" actualX="5" xgroup="3" isLocked="true"/>
        <groupcontrols><control id="m" listChildIndex="1" masterchildid="k2"><transform actualY="1" ygroup="2"/></control></groupcontrols>
      </control>)";
    XmlNode all = parse(control);
    // With all flags set, the ids of members go too, but the id of the control passed in stays.
    // Screen positions such as x are kept, while offsets and the lock are dropped.
    DataHelper::deleteControlAttributes(all, true, true, true, true, true);
    EXPECT_EQ(write(all),
        R"(<control id="g"><transform x="1"/><groupcontrols><control><transform/></control></groupcontrols></control>)");

    XmlNode kept = parse(control);
    // Even with all flags off, createchildren, delIndex, listChildIndex, actualX and actualY are
    // removed; the flags decide about ids, keys, offsets, locks and the inner component marks.
    DataHelper::deleteControlAttributes(kept, false, false, false, false, false);
    EXPECT_EQ(write(kept),
        R"(<control id="g" isInnerComponent="true" parentID="c" masterchildid="k"><transform x="1" xgroup="3" isLocked="true"/>)"
        R"(<groupcontrols><control id="m" masterchildid="k2"><transform ygroup="2"/></control></groupcontrols></control>)");
}

TEST(Limits, SizesAreClampedToTheKindAndKeepTheirProportions)
{
    Services services;
    const DataHelper& helper = DataHelper::instance();
    // The kind has no row of defaults, so the limits in force are the ones written on the element.
    const XmlNode control
        = parse(R"(<control name="NoSuchKind"><transform minwidth="50" minheight="25" aspectratio="true"/></control>)");
    using Side = DataHelper::LeadingSide;
    // The minimum of 50 by 25 gives a proportion of 2 to 1. With no leading side the width decides
    // here, so 100 by 30 becomes 100 by 50. With the height leading, 30 is kept and the width
    // becomes 60. In the third case both sides are below the minimum and are raised to it. In the
    // last, 80 is kept and the height follows as 40.
    const std::tuple<QRectF, Side, QSizeF> cases[] = {
        {{0, 0, 100, 30}, Side::None, {100, 50}},
        {{0, 0, 100, 30}, Side::Height, {60, 30}},
        {{0, 0, 10, 10}, Side::None, {50, 25}},
        {{0, 0, 80, 200}, Side::Width, {80, 40}},
    };
    for (const auto& [rect, side, size] : cases)
        EXPECT_EQ(helper.validateComponentMiniMaxValues(control, rect, side).size(), size);

    const XmlNode capped = parse(R"(<control name="NoSuchKind"><transform maxwidth="70" maxheight="-1"/></control>)");
    // A maximum of -1 means no limit: the width is cut from 100 to 70 while the height stays 900.
    EXPECT_EQ(helper.validateComponentMiniMaxValues(capped, {5, 5, 100, 900}).size(), QSizeF(70, 900));
    const XmlNode group = parse(R"(<control isGroup="true"><transform minwidth="500"/></control>)");
    // Groups are exempt from limits, so the minwidth of 500 has no effect and 1 by 1 passes
    // through.
    EXPECT_EQ(helper.validateComponentMiniMaxValues(group, {0, 0, 1, 1}).size(), QSizeF(1, 1));
}

TEST(Defaults, KindsAreMatchedIgnoringCaseAndTheElementWins)
{
    Services services;
    const DataHelper& helper = DataHelper::instance();
    XmlNode buttonRow;
    for (const XmlNode& row : WFModel::instance().xmlDefaultProperties.elements(u"prop")) {
        if (row.attribute(u"name") == u"Button")
            buttonRow = row;
    }
    ASSERT_FALSE(buttonRow.isNull());
    // The value has to be present, since a failed lookup also yields an empty string and the
    // comparisons below would then agree without proving anything.
    ASSERT_FALSE(buttonRow.attribute(u"minwidth").isEmpty());
    EXPECT_EQ(helper.getDefaultProperty("button", "minwidth"), buttonRow.attribute(u"minwidth"));
    // An attribute that is present on the element wins even when it is empty; the default applies
    // where the attribute is absent.
    EXPECT_EQ(helper.getDefaultProperty("BUTTON", "minwidth", parse(R"(<transform minwidth=""/>)")), "");
    EXPECT_EQ(helper.getDefaultProperty("NoSuchKind", "minwidth"), "");

    // Rows added later count too, where they name a new kind.
    XmlNode table = WFModel::instance().xmlDefaultProperties;
    table.appendChild(parse(R"(<prop name="Knob" minwidth="33"/>)"));
    table.appendChild(parse(R"(<prop name="button" minwidth="7"/>)"));
    // Row names are matched without regard to case, and the first row for a kind stays in force:
    // the later "button" row with 7 does not replace the stored one.
    EXPECT_EQ(helper.getDefaultProperty("knob", "minwidth"), "33");
    EXPECT_EQ(helper.getDefaultProperty("Button", "minwidth"), buttonRow.attribute(u"minwidth"));
}

class Comments : public DocumentTest { };

TEST_F(Comments, DelinkingKeepsThreadsThatAreNewOrOnTheirWayOut)
{
    open(kThreeScreens, R"(<wfcomments><page id="A">
        <comments refID="1" id="btn"/><comments refID="2" id="btn" action="insert"/>
        <comments refID="3" id="btn" action="delete"/><comments refID="4" id="other"/></page></wfcomments>)");

    // Removes the control id from all threads of that control but marks just the first as
    // "update". The second is still to be sent as new and the third is to be removed, and
    // overwriting either mark would lose that. The fourth belongs to another control and is left
    // alone.
    helper.delinkCommentControl("A", "btn");

    const QList<XmlNode> threads = model.xmlComments.firstElement().elements();
    const QStringList marks = {action(threads[0]), action(threads[1]), action(threads[2]), action(threads[3])};
    EXPECT_EQ(marks, QStringList({"update", "insert", "delete", ""}));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(threads[i].hasAttribute(u"id")) << i;
    EXPECT_EQ(threads[3].attribute(u"id"), "other");
}

TEST_F(Comments, ANodeOnItsWayOutIsNotFoundAndANewOneIsMade)
{
    open(kThreeScreens, R"(<wfcomments><page id="A" action="delete"/></wfcomments>)");
    EXPECT_TRUE(helper.getPageComments("A", false).isNull());
    // The deleted node stays in the tree, since the server still has to be told, so the page now
    // has two comment nodes. Lookups must skip the first, or new threads would be added to a node
    // about to vanish.
    const XmlNode made = helper.getPageComments("A");
    EXPECT_EQ(action(made), "insert");
    EXPECT_EQ(model.xmlComments.elements().size(), 2);
    EXPECT_EQ(helper.getPageComments("A", false), made);

    // Unlike the lookup, this also reaches a node marked "delete". An empty action takes the
    // attribute away from both nodes of the page.
    helper.setCommentsAction("update", "A");
    EXPECT_EQ(action(model.xmlComments.firstElement()), "update");
    helper.setCommentsAction({}, "A");
    EXPECT_FALSE(write(model.xmlComments).contains("action="));
}

// Compares the written text, so the order in which attributes are set matters: type, path, action,
// then common if one was given, and mediatype last. The "append" action is written even though the
// document is offline.
TEST_F(Comments, ManifestEntriesKeepTheirAttributeOrder)
{
    open(kThreeScreens, "<wfcomments/>", "<manifest/>", false);
    helper.addManifestEntry("icon", "HomeIcon", "resource");
    helper.addManifestEntry("image/jpeg", "Pictures/x.png", "external", "common/a.png");
    EXPECT_EQ(write(model.xmlDocManifest),
        R"(<manifest><file type="icon" path="HomeIcon" action="append" mediatype="resource"/>)"
        R"(<file type="image/jpeg" path="Pictures/x.png" action="append" common="common/a.png" mediatype="external"/></manifest>)");
}

} // namespace

namespace {

TEST_F(Masters, ControlsAreMadeReadyForTheirViewsUnlessNothingCanShowThem)
{
    XmlNode button = parse(R"(<control name="button"><transform x="3" width="0" height=""/></control>)");
    // The element is completed in place. A width of 0 and an empty height both count as missing
    // and are filled from the kind's minimum sizes, and the kind is found although its name is
    // written in lower case.
    const DataHelper::PreparedControl ready = helper.prepareControlElement(button);
    EXPECT_EQ(ready.element, button);
    EXPECT_FALSE(ready.viewClass.isEmpty());
    EXPECT_FALSE(button.attribute(u"id").isEmpty());
    const XmlNode transform = button.firstElement(u"transform");
    EXPECT_EQ(transform.attribute(u"width"), helper.getDefaultProperty("Button", "minwidth"));
    EXPECT_EQ(transform.attribute(u"height"), helper.getDefaultProperty("Button", "minheight"));
    EXPECT_EQ(write(button.firstElement(u"notes")), R"(<notes name="button" tooltip="" desc=""/>)");

    const QString unknown = R"(<control name="NoSuchKind"><transform width="0"/></control>)";
    XmlNode kept = parse(unknown);
    // An empty viewClass is how the caller learns that no view can show the control. The element
    // must then stay as it was, here even with its width of 0, so that content of an unknown kind
    // is preserved when the document is written.
    EXPECT_TRUE(helper.prepareControlElement(kept).viewClass.isEmpty());
    EXPECT_EQ(write(kept), unknown);

    const QString orphan = R"(<control name="Master Component" isMasterComponent="true" masterid="nowhere"/>)";
    XmlNode instance = parse(orphan);
    // An instance whose source cannot be found is refused in the same way and also left unchanged.
    EXPECT_TRUE(helper.prepareControlElement(instance).viewClass.isEmpty());
    EXPECT_EQ(write(instance), orphan);
}

} // namespace
