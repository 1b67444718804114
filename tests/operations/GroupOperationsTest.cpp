/*
 * Runs the operations that wrap controls in a group or a master instance, and those that dissolve
 * one, and compares the documents that doing, undoing, redoing and replaying them leave behind. A
 * test loads one of the XML documents below into the model, builds an operation from controls
 * found there, sets the flags for history and publishing, and runs it. The undo manager then steps
 * back and forth, while the payloads gathered by the publisher are replayed on a fresh copy that
 * stands for a peer. A grouping has to be made after its document is open, because its payload is
 * built from copies of the page's controls.
 */
#include "OperationFixture.h"

#include "operations/AddDeleteControlOperations.h"
#include "operations/ControlTree.h"
#include "operations/GroupOperations.h"
#include "operations/MasterOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/OperationRegistry.h"

#include <functional>

namespace {

// The controls to group stand last in their lists, where an ungrouping puts them back.
const QString kDocument = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style/><controls>
 <control name="Group" id="g1" isGroup="true"><transform x="200" y="200" width="100" height="70" minwidth="12" minheight="12" maxwidth="-1" maxheight="-1"/><groupcontrols>
  <control name="Label" id="m1"><transform x="200" y="200" width="50" height="20" xgroup="0" ygroup="0"/></control>
  <control name="Group" id="g2" isGroup="true"><transform x="260" y="230" width="40" height="40" xgroup="60" ygroup="30"/><groupcontrols>
   <control name="Label" id="m2"><transform x="260" y="230" width="40" height="40" xgroup="0" ygroup="0"/></control>
  </groupcontrols></control>
 </groupcontrols></control>
 <control name="Panel" id="box" isContainer="true"><transform x="400" y="300" width="300" height="200"/><components>
  <control name="Button" id="i1" isInnerComponent="true" parentID="box"><transform x="5" y="5" width="50" height="20"/></control>
  <control name="Button" id="i2" isInnerComponent="true" parentID="box"><transform x="60" y="40" width="50" height="20"/></control>
 </components></control>
 <control name="Button" id="a"><transform x="10" y="10" width="50" height="20"/></control>
 <control name="Button" id="b"><transform x="100" y="40" width="30" height="30"/></control>
 <control name="Rule" id="c"><transform x="20" y="80" width="0" height="10"/></control>
</controls></page>
</pages><masterComponents/></wfcontent>)");

// The controls to wrap and the group and instance to dissolve stand between others, so that where an undo puts
// them back shows.
const QString kStacked = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style/><controls>
 <control name="Button" id="x"><transform x="0" y="0" width="20" height="20"/></control>
 <control name="Button" id="a"><transform x="10" y="10" width="50" height="20"/></control>
 <control name="Group" id="g" isGroup="true"><transform x="200" y="200" width="50" height="20"/><groupcontrols>
  <control name="Label" id="m"><transform x="200" y="200" width="50" height="20" xgroup="0" ygroup="0"/></control>
 </groupcontrols></control>
 <control name="Master Component" id="i" isMasterComponent="true" masterid="M"><data><label/></data><style/><transform x="300" y="300" width="100" height="30"/><masterControls>
  <control name="Button" id="ib" masterchildid="k1"><transform x="300" y="300" width="100" height="30" xgroup="0" ygroup="0"/></control>
 </masterControls></control>
 <control name="Button" id="b"><transform x="100" y="40" width="30" height="30"/></control>
 <control name="Button" id="z"><transform x="500" y="0" width="20" height="20"/></control>
</controls></page>
</pages><masterComponents>
 <control name="Master Component" id="M" isMasterComponent="true"><data><label/></data><style/><transform x="0" y="0" width="100" height="30"/><masterControls>
  <control name="Button" masterchildid="k1"><transform x="0" y="0" width="100" height="30" xgroup="0" ygroup="0"/></control>
 </masterControls><notes name="Nav"/></control>
</masterComponents></wfcontent>)");

// Controls on the screen and in containers, the nested ones with their container marks among their other
// attributes, so that an undo that gives them back shows whether their attributes come back in their order.
const QString kNested = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style/><controls>
 <control name="Button" id="a"><transform x="10" y="10" width="50" height="20"/></control>
 <control name="Panel" id="box" isContainer="true"><transform x="400" y="300" width="300" height="200" actualX="400" actualY="300"/><components>
  <control id="i0" isInnerComponent="true" parentID="box" name="Button"><transform x="1" y="1" width="20" height="20" actualX="401" actualY="301"/></control>
  <control id="i1" isInnerComponent="true" parentID="box" name="Button"><transform x="5" y="5" width="50" height="20" actualX="405" actualY="305"/></control>
  <control id="i2" isInnerComponent="true" parentID="box" name="Button"><transform x="60" y="40" width="50" height="20" actualX="460" actualY="340"/></control>
 </components></control>
 <control name="Button" id="b"><transform x="100" y="40" width="30" height="30"/></control>
 <control name="TabBar" id="tabs" isContainer="true"><transform x="10" y="300" width="300" height="200" actualX="10" actualY="300"/><advancedproperties selectedIndex="0"/><components>
  <container name="One"><control name="Button" id="t1" isInnerComponent="true" parentID="tabs"><transform x="5" y="5" width="50" height="20"/></control></container>
  <container name="Two"><control name="Button" id="t2" isInnerComponent="true" parentID="tabs" listChildIndex="1"><transform x="5" y="5" width="50" height="20"/></control><control name="Button" id="t3" isInnerComponent="true" parentID="tabs" listChildIndex="1"><transform x="5" y="40" width="50" height="20"/></control></container>
 </components></control>
 <control name="Button" id="z"><transform x="500" y="0" width="20" height="20"/></control>
</controls></page>
</pages><masterComponents/></wfcontent>)");

/// The ids of the first screen's top-level controls, bottom first.
QString stackingOf(const XmlNode& content)
{
    // Looks at the first page alone and does not descend into groups or containers, so for
    // kStacked it gives "x a g i b z". Joined into one string, a swapped pair can be read straight
    // from a failure message.
    QStringList ids;
    const XmlNode page = content.firstElement(u"pages").firstElement(u"page");
    for (const XmlNode& control : ControlTree::controlChildren(ControlTree::controlsOf(page)))
        ids.append(control.attribute(u"id"));
    return ids.join(u' ');
}

/// The group element the canvas hands over: copies of the members, in order.
QString groupOf(const XmlNode& page, const QStringList& ids)
{
    // The frame starts with no id, place or size, which the operation has to work out. The members
    // go in as deep copies, so the page's own controls stay where they are until the operation
    // runs. The order of ids becomes the order of the members in the payload.
    XmlNode group = parseDocument(R"(<control name="Group" isGroup="true"><transform/><groupcontrols/></control>)");
    for (const QString& id : ids)
        group.firstElement(u"groupcontrols").appendChild(ControlTree::findControl(page, id).deepCopy());
    return writeXmlString(group);
}

} // namespace

// The accessor is public because the lambdas in the tables below reach it through a
// GroupOperations reference, and C++ does not let a derived test body use a protected member that
// way.
class GroupOperations : public OperationTest {
public:
    // Asks the model at the time of the call instead of keeping a node, so it follows the document
    // that was opened last.
    XmlNode page() const { return model.xmlPages.firstElement(u"page"); }
};

// The operation and its expectations are stored as callables and not as values: groupOf() needs
// the page loaded before it can copy members from it, and a check has to read the document after
// the operation has changed it.
TEST_F(GroupOperations, ApplyUndoRedoAndReplayGiveExactDocuments)
{
    using Make = std::function<std::shared_ptr<DocumentOperation>(GroupOperations&)>;
    using Check = std::function<void(GroupOperations&)>;
    struct Case {
        const char* what;
        Make make;
        Check check;
    };
    const Case cases[] = {
        {"group three controls, one without width",
            [](GroupOperations& t) {
                return std::make_shared<GroupControlsOperation>(0, groupOf(t.page(), {"a", "b", "c"}));
            },
            [](GroupOperations& t) {
                // The new group's id is not known in advance, so the group is found through one of
                // its members.
                const XmlNode group = ControlTree::enclosingGroup(t.control("a"));
                ASSERT_TRUE(group);
                // Button a spans 10 to 60 by 10 to 30 and b spans 100 to 130 by 40 to 70, which
                // together give 120 by 60 from the corner (10, 10). Rule c has width 0 and does
                // not count towards the frame: with its bottom edge at 90 the height would be 80.
                EXPECT_EQ(ControlTree::rectOf(group), QRectF(10, 10, 120, 60));
                // A new group is limited by its largest member minimum, a button's, and has no maximum.
                const XmlNode frame = ControlTree::transformOf(group);
                EXPECT_EQ(frame.attribute(u"minwidth"), "40");
                EXPECT_EQ(frame.attribute(u"minheight"), "20");
                EXPECT_EQ(frame.attribute(u"maxwidth"), "-1");
                EXPECT_EQ(frame.attribute(u"maxheight"), "-1");
                // Offsets are measured from the group's corner: b stands at x 100, and 100 - 10 =
                // 90.
                EXPECT_EQ(t.attr("b", "xgroup"), "90");
                // c stands at y 80, and 80 - 10 = 70, which is below the frame's height of 60. A
                // control left out of the frame is still a member with an offset of its own.
                EXPECT_EQ(t.attr("c", "ygroup"), "70");
                EXPECT_EQ(t.canvas.selection, QStringList{group.attribute(u"id")});
            }},
        {"group the inner components of a container",
            [](GroupOperations& t) {
                return std::make_shared<GroupControlsOperation>(0, groupOf(t.page(), {"i1", "i2"}));
            },
            [](GroupOperations& t) {
                const XmlNode group = ControlTree::enclosingGroup(t.control("i1"));
                // The group now carries the link to the container, and i1 drops its mark as an
                // inner component because its direct parent is the group.
                EXPECT_EQ(group.attribute(u"parentID"), "box");
                EXPECT_EQ(ControlTree::enclosingContainer(group).attribute(u"id"), "box");
                EXPECT_FALSE(t.control("i1").hasAttribute(u"isInnerComponent"));
            }},
        {"group inside an open group",
            [](GroupOperations& t) {
                // g2 is itself a member of g1, so the operation is told that g1 is the scope. The
                // new group has to land inside g1 and not on the page.
                return std::make_shared<GroupControlsOperation>(0, groupOf(t.page(), {"g2"}), "g1");
            },
            [](GroupOperations& t) {
                const XmlNode group = ControlTree::enclosingGroup(t.control("g2"));
                EXPECT_EQ(ControlTree::enclosingGroup(group).attribute(u"id"), "g1");
                // The new group wraps g2 alone and so starts at its x of 260. Measured from g1 at
                // 200 that is 60, the same offset g2 had before.
                EXPECT_EQ(group.firstElement(u"transform").attribute(u"xgroup"), "60");
            }},
        {"ungroup a nested group: its member joins the outer group",
            [](GroupOperations&) { return std::make_shared<UnGroupControlsOperation>(0, "g2", "g1"); },
            [](GroupOperations& t) {
                EXPECT_TRUE(t.control("g2").isNull());
                EXPECT_EQ(ControlTree::enclosingGroup(t.control("m2")).attribute(u"id"), "g1");
                // Inside g2 the offset of m2 was 0. Its place on the screen stays at x 260, so
                // measured from g1 at 200 the offset becomes 60.
                EXPECT_EQ(t.attr("m2", "xgroup"), "60");
                EXPECT_TRUE(t.canvas.selection.isEmpty());
            }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        expectUndoRedoAndReplay(
            kDocument, [&] { return row.make(*this); }, [&] { row.check(*this); });
    }
}

// Goes through do, undo, redo and a second undo, and compares just the order of the ids. After a
// and b were wrapped, the undo has to return a between x and g, and b between i and z, and not
// leave them side by side where the wrapper stood.
TEST_F(GroupOperations, UndoingAWrappingOrADissolvingGivesBackTheStackingHereAndAtAPeer)
{
    using Make = std::function<std::shared_ptr<DocumentOperation>(GroupOperations&)>;
    const std::pair<const char*, Make> cases[] = {
        {"group two controls with others between them",
            [](GroupOperations& t) {
                return std::make_shared<GroupControlsOperation>(0, groupOf(t.page(), {"a", "b"}));
            }},
        {"ungroup a group that others cover",
            [](GroupOperations&) { return std::make_shared<UnGroupControlsOperation>(0, "g"); }},
        {"make a master of two controls with others between them",
            [](GroupOperations& t) {
                // The nodes are looked up when the operation is made, since the document is opened
                // anew for this row and earlier nodes would belong to another one.
                const QList<XmlNode> members{t.control("a"), t.control("b")};
                return std::make_shared<MasterControlAddOperation>(
                    0, writeXmlString(t.helper.createMasterComponentXML(members, "Bar")));
            }},
        {"break apart an instance that others cover",
            [](GroupOperations&) { return std::make_shared<MasterControlUngroupOperation>(0, "i"); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        open(kStacked);
        const QString before = stackingOf(content());
        std::shared_ptr<DocumentOperation> operation = make(*this);
        // Both flags matter below: the first lets manager.undo() find the operation, the second
        // sends it to the publisher, whose payloads are counted and replayed.
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
        // Gives up the test's own reference, so that the undo has to work from what the manager
        // holds.
        operation.reset();
        const QString after = stackingOf(content());
        manager.undo();
        EXPECT_EQ(stackingOf(content()), before);
        // One payload for the operation and one for its undo. The rows are counted separately, so
        // open() has to leave this list empty.
        ASSERT_EQ(publisher.sent.size(), 2);
        // The peer starts from kStacked and gets both payloads in the order they were sent, so the
        // second has to restore the stacking on a document that the first has changed.
        EXPECT_EQ(stackingOf(replayOnCopy(kStacked, publisher.sent)), before) << "a peer follows the undo";
        manager.redo();
        EXPECT_EQ(stackingOf(content()), after);
        // A second undo shows that the redo leaves the operation able to find the old places
        // again, and not just able to use them once.
        manager.undo();
        EXPECT_EQ(stackingOf(content()), before);
    }
}

// The members of one wrapper come from different lists here, so a single index is not enough to
// undo it: a member needs its old parent, its pane if there is one, its position and its container
// marks. The comparison therefore covers the whole XML of the screens and not just the order of
// ids.
TEST_F(GroupOperations, UndoingAWrappingOfControlsFromSeveralParentsGivesBackEachInItsParentHereAndAtAPeer)
{
    using Make = std::function<std::shared_ptr<DocumentOperation>(GroupOperations&, const QStringList&)>;
    const Make group = [](GroupOperations& t, const QStringList& ids) {
        return std::make_shared<GroupControlsOperation>(0, groupOf(t.page(), ids));
    };
    // Unlike groupOf(), which copies the members into a payload itself, this hands the document's
    // own nodes to the helper and lets it build the master's XML.
    const Make master = [](GroupOperations& t, const QStringList& ids) {
        QList<XmlNode> members;
        for (const QString& id : ids)
            members.append(t.control(id));
        return std::make_shared<MasterControlAddOperation>(
            0, writeXmlString(t.helper.createMasterComponentXML(members, "Bar")));
    };
    // i1 has a neighbour on both sides in its container, so a wrong index shows. t3 is the second
    // control of the second pane, so its way back needs the pane as well as the index.
    const struct {
        const char* what;
        QStringList members;
        Make make;
    } cases[] = {
        {"a screen control and one of a container", {"a", "i1"}, group},
        {"one of a container and screen controls", {"i1", "b", "z"}, group},
        {"a screen control and one of a tabbed container's second pane", {"b", "t3"}, group},
        {"controls of two containers", {"i1", "t2"}, group},
        {"a master of a screen control and one of a container", {"a", "i1"}, master},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        open(kNested);
        const XmlNode before = snapshot();
        std::shared_ptr<DocumentOperation> operation = row.make(*this, row.members);
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
        operation.reset();
        const XmlNode after = snapshot();
        // The row that makes a master passes this too, because enclosingGroup() also gives the
        // master instance that holds a control.
        for (const QString& id : row.members)
            EXPECT_TRUE(ControlTree::enclosingGroup(control(id))) << qPrintable(id);
        // A master's source stays in the document when its making is undone: compare the screens.
        const auto pages = [](const XmlNode& content) { return content.firstElement(u"pages"); };
        manager.undo();
        EXPECT_SAME_XML(pages(content()), pages(before));
        ASSERT_EQ(publisher.sent.size(), 2);
        EXPECT_SAME_XML(pages(replayOnCopy(kNested, publisher.sent)), pages(before)) << "a peer follows the undo";
        manager.redo();
        // The redo has to give the same screens as the first run did, with the wrapper under the
        // same id and in the same place.
        EXPECT_SAME_XML(pages(content()), pages(after));
        manager.undo();
        EXPECT_SAME_XML(pages(content()), pages(before));
    }

    // Controls of a pane that is not shown are grouped in their pane, where the redo and a peer put it too.
    open(kNested);
    // t2 and t3 stand in the second pane, index 1, while selectedIndex="0" selects the first. A
    // group put into the selected pane would give 0 in the checks below.
    auto wrap = std::make_shared<GroupControlsOperation>(0, groupOf(page(), {"t2", "t3"}));
    wrap->isUndoable = true;
    wrap->isCollaboration = true;
    wrap->doOperation();
    wrap.reset();
    const auto paneOfGroup
        = [](const XmlNode& member) { return ControlTree::paneIndexOf(ControlTree::enclosingGroup(member)); };
    EXPECT_EQ(paneOfGroup(control("t2")), 1);
    // The replay keeps the members' ids, so the peer's group can be found through t2 just as the
    // local one is.
    EXPECT_EQ(paneOfGroup(ControlTree::findControl(
                  replayOnCopy(kNested, publisher.sent).firstElement(u"pages").firstElement(u"page"), "t2")),
        1);
    // Takes the group away and puts it back, so that the pane is checked on the redo path as well
    // as on the first run.
    manager.undo();
    manager.redo();
    EXPECT_EQ(paneOfGroup(control("t2")), 1);
}

// g1 holds a plain member and a nested group, so one run shows both what changes for direct
// members and what has to stay as it is one level deeper.
TEST_F(GroupOperations, UngroupingDropsMasterKeysOutsideMasterContent)
{
    open(kDocument);
    // XmlNode is a handle: the copy made here still writes to the node in the document.
    XmlNode(control("m1")).setAttribute("masterchildid", "k1");
    auto ungroup = std::make_shared<UnGroupControlsOperation>(0, "g1");
    ungroup->doOperation();
    EXPECT_FALSE(control("m1").hasAttribute(u"masterchildid"));
    // g1 is the first control on the page, so its first member has to end up at index 0, ahead of
    // box and the buttons.
    EXPECT_EQ(ControlTree::positionOf(control("m1")), 0) << "members take the group's place";
    // g2 survives as a group and m2 is still measured from it, so the offset of 0 must not be
    // recalculated against the page.
    EXPECT_EQ(attr("m2", "xgroup"), "0") << "a nested group keeps its own offsets";
}

// Two ways in are tried, operations run directly and payloads given to the registry. They share
// one snapshot, so a change left behind by an early case also fails the last comparison.
TEST_F(GroupOperations, NothingToDoMeansNoEffectAndMalformedPayloadsAreDropped)
{
    open(kDocument);
    const XmlNode before = snapshot();
    // a is a plain button and zz is the id of no control. Both flags are set, so that a run
    // without effect is seen to publish nothing even when publishing was asked for.
    for (const QString id : {"a", "zz"}) {
        auto ungroup = std::make_shared<UnGroupControlsOperation>(0, id);
        ungroup->isUndoable = true;
        ungroup->isCollaboration = true;
        ungroup->doOperation();
    }
    EXPECT_SAME_XML(content(), before);
    EXPECT_TRUE(publisher.sent.isEmpty());

    // The first text lacks its end tag and the second has a root that is no control. The registry
    // has to answer false for such a payload and leave the document alone.
    for (const QString group : {"<control name=\"Group\">", "<page/>", ""}) {
        SCOPED_TRACE(qPrintable(group));
        EXPECT_FALSE(OperationRegistry::replay(
            {"GroupControlsOperation", {{"intPageNumber", 0}, {"strCreateGroupXml", group}}}));
    }
    // A member given back into a container must keep its id and a kind, under names of attributes.
    const auto home = [](const QJsonValue& attributes) {
        // The attributes travel as an array of name and value pairs, because an array keeps their
        // order while a QJsonObject sorts its keys.
        return QJsonValue(QJsonArray{
            QJsonObject{{"id", "m1"}, {"index", 0}, {"parentControlID", "box"}, {"attributes", attributes}}});
    };
    // The page number and group id used below are valid, so a refusal can come from the places
    // alone. In order: an entry without an id, a negative index, a string in place of a list,
    // attributes whose id is a and not m1, attributes without a name, an attribute name with a
    // blank in it, and attributes that are no list.
    for (const QJsonValue& places : {QJsonValue(QJsonArray{QJsonObject{{"index", 1}}}),
             QJsonValue(QJsonArray{QJsonObject{{"id", "m1"}, {"index", -3}}}), QJsonValue("m1"),
             home(QJsonArray{QJsonArray{"id", "a"}, QJsonArray{"name", "Label"}}),
             home(QJsonArray{QJsonArray{"id", "m1"}}),
             home(QJsonArray{QJsonArray{"id", "m1"}, QJsonArray{"name", "Label"}, QJsonArray{"a b", "1"}}),
             home("id")}) {
        EXPECT_FALSE(OperationRegistry::replay({"UnGroupControlsOperation",
            {{"intPageNumber", 0}, {"strGroupControlID", "g1"}, {"arrMemberIndexes", places}}}));
    }
    EXPECT_SAME_XML(content(), before);
}

TEST_F(GroupOperations, UndoBringsBackAnEmptiedGroupAndADeletedGroupsMemberOffsets)
{
    open(kDocument);
    const XmlNode before = snapshot();
    // With the ungrouping below, the history holds three entries: the delete of g2, the delete of
    // m1 and the ungrouping of the emptied g1. Undoing runs backwards, so g1 is there again before
    // its members need it as a parent.
    for (const QString id : {"g2", "m1"}) {
        auto remove = std::make_shared<DeleteControlOperation>(0, QStringList{id});
        remove->isUndoable = true;
        remove->doOperation();
    }
    auto ungroup = std::make_shared<UnGroupControlsOperation>(0, "g1");
    ungroup->isUndoable = true;
    ungroup->doOperation();
    ASSERT_FALSE(control("g1"));
    ungroup.reset();
    manager.undo();
    ASSERT_TRUE(control("g1")) << "an empty group comes back where it stood";
    // This undo returns m1 and the next one g2, both into the restored g1.
    manager.undo();
    manager.undo();
    EXPECT_SAME_XML(content(), before);

    // This time g1 is deleted with its members still inside. g2 stands at x 260 in a group at 200,
    // so it has to come back with the offset 60.
    auto remove = std::make_shared<DeleteControlOperation>(0, QStringList{"g1"});
    remove->isUndoable = true;
    remove->doOperation();
    remove.reset();
    manager.undo();
    EXPECT_EQ(attr("g2", "xgroup"), "60") << "members keep the offsets that place them";
    EXPECT_SAME_XML(content(), before);
}

// Repeating the first grouping is not enough for a redo: it has to give back the group in the
// state in which its undo found it, which a move and its undo may have changed in between.
TEST_F(GroupOperations, RedoingAGroupGivesBackTheGroupThatAnUndoneMemberMoveLeft)
{
    open(kDocument);
    auto group = std::make_shared<GroupControlsOperation>(0, groupOf(page(), {"a", "b"}));
    group->isUndoable = true;
    group->doOperation();
    // A member's move is taken back, and the group refits itself on the way back.
    auto move = std::make_shared<MoveOperation>(QStringList{"a"}, QList<QPointF>{{30, 300}}, 0);
    move->isUndoable = true;
    move->doOperation();
    manager.undo();
    // Taken after the move's undo and not right after the grouping, since this is the state that
    // the next undo removes and the redo must return.
    const XmlNode grouped = snapshot();
    manager.undo();
    manager.redo();
    EXPECT_SAME_XML(content(), grouped);
}

// Blank text is easily lost when XML is written and parsed again, and a grouping sends its members
// through XML text. The labels are therefore checked after the operation, its undo, its redo and a
// replay.
TEST_F(GroupOperations, MembersKeepTheBlanksOfTheirTextsThroughGroupUngroupUndoAndReplay)
{
    // A trailing blank, a lone blank and a lone tab: trimming would change the first, and a parser
    // that drops blank text would empty the other two.
    const QString texts[] = {u"Total: "_qs, u" "_qs, u"\t"_qs};
    open(kDocument);
    // The labels are built as nodes, so their texts enter the document without passing through a
    // parser first.
    XmlNode data = XmlNode::element(u"data"_qs);
    for (const QString& text : texts) {
        XmlNode label = XmlNode::element(u"label"_qs);
        label.setText(text);
        data.appendChild(label);
    }
    XmlNode(control("a")).appendChild(data);
    // The peer has to start from a document with the labels, which kDocument lacks, so the text is
    // written here, before the grouping.
    const QString document = writeXmlString(content());
    // Takes the root as an argument, so that one check serves the live document and the peer's
    // copy.
    const auto expectTexts = [&](const XmlNode& root, const char* when) {
        SCOPED_TRACE(when);
        const XmlNode a = ControlTree::findControl(root.firstElement(u"pages").firstElement(u"page"), "a");
        const QList<XmlNode> labels = a.descendants(u"label");
        // A failed ASSERT leaves just this lambda and the test goes on. It keeps the loop from
        // reading past the end of texts when there are too many labels.
        ASSERT_EQ(labels.size(), std::size(texts));
        for (qsizetype i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i].text(), texts[i]);
    };

    auto group = std::make_shared<GroupControlsOperation>(0, groupOf(page(), {"a", "b"}));
    group->isUndoable = true;
    group->isCollaboration = true;
    group->doOperation();
    group.reset();
    expectTexts(content(), "grouped");
    const XmlNode grouped = snapshot();
    manager.undo();
    expectTexts(content(), "ungrouped by undo");
    manager.redo();
    expectTexts(content(), "grouped again by redo");
    EXPECT_SAME_XML(content(), grouped);
    ASSERT_FALSE(publisher.sent.isEmpty());
    // The first payload is the grouping. What was sent after it is left out, so the peer's copy
    // shows the texts after the grouping alone.
    expectTexts(replayOnCopy(document, publisher.sent.first()), "replayed by a peer");
}
