/*
 * Exercises moving, scaling, property, layer, lock, add, delete, group and master operations on
 * controls, with their undo, redo and replay at another user. Each test opens a document through
 * the fixture, runs operations and reads the result from the model's XML, the undo manager, the
 * canvas or the published payloads. Table cases share one round-trip helper, while the later tests
 * script longer sequences. Several replay the published payloads on a second copy and expect it to
 * end like the author's. The last tests follow comment threads, whose id attribute names the
 * control they hang on.
 */
#include "OperationFixture.h"

#include "operations/AddDeleteControlOperations.h"
#include "operations/GroupOperations.h"
#include "operations/MasterOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/OperationRegistry.h"
#include "operations/PropertyOperations.h"

#include "operations/ControlTree.h"

#include <functional>

namespace {

// Geometry the cases count on: a member's xgroup and ygroup are its position less the group's, as
// 260 - 200 = 60 for m2, and the group's frame just encloses its members, 260 + 40 - 200 = 100
// wide and 230 + 40 - 200 = 70 high. In tabs, selectedIndex and listChildIndex count panes from 0,
// so the pane shown is Two. Five controls stand directly on the first screen.
const QString kDocument = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style/><controls>
 <control name="Button" id="b1"><transform x="10" y="10" width="80" height="30" minwidth="40" minheight="10" isLocked="false"/></control>
 <control name="Button" id="b2"><transform x="100" y="10" width="80" height="30" minwidth="40" minheight="10" isLocked="false"/></control>
 <control name="Group" id="g1" isGroup="true"><transform x="200" y="200" width="100" height="70" minwidth="5" minheight="5" maxwidth="-1" maxheight="-1"/><groupcontrols>
  <control name="Label" id="m1"><transform x="200" y="200" width="50" height="20" minwidth="5" minheight="5" xgroup="0" ygroup="0"/></control>
  <control name="Label" id="m2"><transform x="260" y="230" width="40" height="40" minwidth="5" minheight="5" xgroup="60" ygroup="30"/></control>
 </groupcontrols></control>
 <control name="TabBar" id="tabs" isContainer="true"><transform x="10" y="300" width="300" height="200"/><advancedproperties selectedIndex="1"/><components>
  <container name="One"><control name="Button" id="t1" isInnerComponent="true" parentID="tabs" listChildIndex="0"><transform x="5" y="5" width="50" height="20"/></control></container>
  <container name="Two"><control name="Button" id="t2" isInnerComponent="true" parentID="tabs" listChildIndex="1"><transform x="5" y="5" width="50" height="20"/></control><control name="Button" id="t3" isInnerComponent="true" parentID="tabs" listChildIndex="1"><transform x="5" y="40" width="50" height="20"/></control></container>
 </components></control>
 <control name="Image" id="img"><transform x="400" y="10" width="100" height="100" isAutoSize="false" minwidth="5" minheight="5"/><advancedproperties path="Pictures/a.png" clip="10,20,30,40" scaleType=""/></control>
</controls><pagenotes status="" purpose="" description=""/></page>
<page id="p2" name="Two"><style/><controls/><pagenotes/></page>
</pages><masterComponents/></wfcontent>)");

using Make = std::function<std::shared_ptr<DocumentOperation>()>;
using namespace Qt::StringLiterals;

} // namespace

class ControlOperations : public OperationTest { };

TEST_F(ControlOperations, ApplyUndoRedoAndReplayGiveExactDocuments)
{
    using Check = std::function<void(ControlOperations&)>;
    struct Case {
        const char* what;
        Make make;
        Check check;
    };
    const Case cases[] = {
        {"move two controls",
            [] {
                // Positions pair with ids by order, so b2 goes to 120, 40.
                return std::make_shared<MoveOperation>(QStringList{"b1", "b2"}, QList<QPointF>{{20, 30}, {120, 40}}, 0);
            },
            [](ControlOperations& t) { EXPECT_EQ(t.attr("b2", "y"), "40"); }},
        {"move a group member, the group fits",
            [] {
                // The new position is in screen coordinates. m1 at 180 becomes the leftmost
                // member, so the group starts at 180 and the offset of m2, which has not moved,
                // grows to 260 - 180 = 80.
                return std::make_shared<MoveOperation>(QStringList{"m1"}, QList<QPointF>{{180, 190}}, 0);
            },
            [](ControlOperations& t) {
                EXPECT_EQ(t.attr("g1", "x"), "180");
                EXPECT_EQ(t.attr("m2", "xgroup"), "80");
            }},
        {"move a group, members follow",
            [] {
                // The group goes down by 310 - 200 = 110, and m2 with it: 230 + 110 = 340.
                return std::make_shared<MoveOperation>(QStringList{"g1"}, QList<QPointF>{{300, 310}}, 0);
            },
            [](ControlOperations& t) { EXPECT_EQ(t.attr("m2", "y"), "340"); }},
        {"resize below the minimum",
            [] {
                // The width asked for is 20 and minwidth is 40, so 40 is stored.
                return std::make_shared<ScaleOperation>(QStringList{"b1"}, QList<QRectF>{{10, 10, 20, 30}}, 0);
            },
            [](ControlOperations& t) { EXPECT_EQ(t.attr("b1", "width"), "40"); }},
        {"resize a member whose offset is 0 from its left edge inward",
            [] {
                // A member's rectangle is given from the group's corner: x 10 means 210 on the
                // screen. With m2 starting at 260, the group's left edge follows m1 to 210.
                return std::make_shared<ScaleOperation>(QStringList{"m1"}, QList<QRectF>{{10, 0, 40, 20}}, 0);
            },
            [](ControlOperations& t) { EXPECT_EQ(t.attr("g1", "x"), "210"); }},
        {"resize a member outward past the group",
            [] {
                // m1 now starts at 190 and the right edge stays at 300 because of m2, which makes
                // the group 300 - 190 = 110 wide.
                return std::make_shared<ScaleOperation>(QStringList{"m1"}, QList<QRectF>{{-10, 0, 60, 20}}, 0);
            },
            [](ControlOperations& t) { EXPECT_EQ(t.attr("g1", "width"), "110"); }},
        {"resize a group scales its members",
            [] {
                // The width doubles from 100 to 200, so m2 goes from 40 to 80.
                return std::make_shared<ScaleOperation>(QStringList{"g1"}, QList<QRectF>{{200, 200, 200, 70}}, 0);
            },
            [](ControlOperations& t) { EXPECT_EQ(t.attr("m2", "width"), "80"); }},
        {"x field of two controls",
            [] {
                // One record per control, paired by order: 20 for b1, 110 for b2.
                return std::make_shared<PropertyChangeOperation>(0, QStringList{"b1", "b2"},
                    QList<PropertyChangeRecord>{
                        {.prop = "x", .value = "20", .type = {}}, {.prop = "x", .value = "110", .type = {}}});
            },
            [](ControlOperations& t) { EXPECT_EQ(t.attr("b2", "x"), "110"); }},
        {"automatic size clears the crop",
            [] {
                // The record names only isAutoSize; the crop 10,20,30,40 is emptied as a side
                // effect, which the undo must bring back too.
                return std::make_shared<PropertyChangeOperation>(0, QStringList{"img"},
                    QList<PropertyChangeRecord>{{.prop = "isAutoSize", .value = "true", .type = {}}});
            },
            [](ControlOperations& t) {
                EXPECT_EQ(t.control("img").firstElement(u"advancedproperties").attribute(u"clip"), "");
            }},
        {"bring to front",
            [] {
                // Later siblings lie in front. Five controls stand on the screen, so the value 4
                // is the last position.
                return std::make_shared<LayerChangeOperation>(0, QStringList{"b1"},
                    QList<PropertyChangeRecord>{{.prop = "bringToFront", .value = "4", .type = {}}}, QString());
            },
            [](ControlOperations& t) { EXPECT_EQ(t.control("b1").parent().elements().last().attribute(u"id"), "b1"); }},
        {"delete one control of several", [] { return std::make_shared<DeleteControlOperation>(0, QStringList{"b2"}); },
            [](ControlOperations& t) { EXPECT_TRUE(t.control("b2").isNull()); }},
        {"delete controls of a group, a pane and the screen",
            [] {
                // The ids mix three parents and are out of document order. With m1 gone only m2 is
                // left, so g1 shrinks to start at 260.
                return std::make_shared<DeleteControlOperation>(0, QStringList{"t2", "m1", "b1", "t3"});
            },
            [](ControlOperations& t) {
                EXPECT_EQ(t.attr("g1", "x"), "260");
                EXPECT_TRUE(t.control("t2").isNull());
            }},
        {"add a control without id onto the screen",
            [] {
                // The control comes without an id, so the operation has to give it one before it
                // can be selected.
                return std::make_shared<AddControlOperation>(0,
                    QList<XmlNode>{parseDocument(
                        R"(<control name="Button"><transform x="1" y="2" width="30" height="20"/></control>)")});
            },
            [](ControlOperations& t) { EXPECT_EQ(t.canvas.selection.size(), 1); }},
        {"add a control at its place in a group",
            [] {
                // delIndex asks for position 1, between m1 and m2. It only carries the place to
                // the operation and must not stay in the document. The control's left edge at 190
                // also widens the group, which began at 200.
                return std::make_shared<AddControlOperation>(0,
                    QList<XmlNode>{parseDocument(
                        R"(<control name="Label" id="n1" delIndex="1"><transform x="190" y="210" width="10" height="10"/></control>)")},
                    std::nullopt, "g1");
            },
            [](ControlOperations& t) {
                EXPECT_EQ(ControlTree::positionOf(t.control("n1")), 1);
                EXPECT_EQ(t.attr("g1", "x"), "190");
                EXPECT_FALSE(t.control("n1").hasAttribute(u"delIndex"));
            }},
        {"add a control into the second pane",
            [] {
                // Index 1 is the second pane, counted from 0, and the control's listChildIndex is
                // set to match.
                return std::make_shared<AddControlOperation>(0,
                    QList<XmlNode>{parseDocument(
                        R"(<control name="Label" id="n2" isInnerComponent="true" parentID="tabs"><transform x="9" y="9" width="10" height="10"/></control>)")},
                    ContainerInsertData{.containerID = "tabs", .index = 1, .isOperation = true});
            },
            [](ControlOperations& t) { EXPECT_EQ(t.control("n2").attribute(u"listChildIndex"), "1"); }},
        {"add a control into the pane shown when none is named",
            [] {
                // Index -1 names no pane, so the one given by selectedIndex takes the control:
                // here 1, the pane Two.
                return std::make_shared<AddControlOperation>(0,
                    QList<XmlNode>{parseDocument(
                        R"(<control name="Label" id="n3" isInnerComponent="true" parentID="tabs"><transform x="9" y="9" width="10" height="10"/></control>)")},
                    ContainerInsertData{.containerID = "tabs", .index = -1, .isOperation = true});
            },
            [](ControlOperations& t) {
                EXPECT_EQ(t.control("n3").attribute(u"listChildIndex"), "1");
                EXPECT_EQ(t.control("n3").parent().attribute(u"name"), "Two");
            }},
        {"lock two controls",
            [] {
                return std::make_shared<LockControlOperation>(0, QStringList{"b1", "b2"}, true);
            },
            [](ControlOperations& t) {
                EXPECT_EQ(t.attr("b1", "isLocked"), "true");
                // Locking also takes the controls out of the selection.
                EXPECT_TRUE(t.canvas.selection.isEmpty());
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectUndoRedoAndReplay(kDocument, c.make, [&] { c.check(*this); });
        EXPECT_GE(publisher.sent.size(), 4) << "undo and redo publish like the edit";
    }
}

TEST_F(ControlOperations, AResizedGroupStillHoldsTheMembersThatReachedItsEdges)
{
    // From 340 to 380 is 11.8 percent, taken as 12: a member spanning the group would grow to 381 at offset 0,
    // and one at its right edge would end at 381.
    const QString document = QStringLiteral(R"(<wfcontent><pages><page id="p1" name="Home"><style/><controls>
 <control name="Group" id="g" isGroup="true"><transform x="10" y="10" width="340" height="60" minwidth="5" minheight="5" maxwidth="-1" maxheight="-1"/><groupcontrols>
  <control name="Label" id="wide"><transform x="10" y="10" width="340" height="20" minwidth="5" minheight="5" xgroup="0" ygroup="0"/></control>
  <control name="Label" id="right"><transform x="285" y="40" width="65" height="30" minwidth="5" minheight="5" xgroup="275" ygroup="30"/></control>
 </groupcontrols></control>
</controls><pagenotes/></page></pages><masterComponents/></wfcontent>)");
    open(document);
    auto scale = std::make_shared<ScaleOperation>(QStringList{"g"}, QList<QRectF>{{10, 10, 380, 60}}, 0);
    scale->doOperation();
    EXPECT_EQ(attr("wide", "xgroup"), "0");
    EXPECT_EQ(attr("wide", "width"), "380");
    // 275 and 65 grown by 12 percent are 308 and 72.8, which rounds to 73, and 308 + 73 = 381. The
    // sum is checked rather than each part, so either may give up the pixel, but the edge must be
    // at 380.
    EXPECT_EQ(attr("right", "xgroup").toDouble() + attr("right", "width").toDouble(), 380);
    EXPECT_EQ(attr("g", "width"), "380");
}

TEST_F(ControlOperations, PublishedSizesAreTheClampedOnes)
{
    open(kDocument);
    auto scale = std::make_shared<ScaleOperation>(QStringList{"b1"}, QList<QRectF>{{10, 10, 20, 30}}, 0);
    scale->isCollaboration = true;
    scale->doOperation();
    ASSERT_EQ(publisher.sent.size(), 1);
    // The payload carries 40, the width stored here, and not the 20 that was asked for, so what a
    // peer is told matches the author's document.
    EXPECT_EQ(publisher.sent.first().fields["arrCurrScaleCoords"].toArray()[0].toObject()["width"].toDouble(), 40);
}

TEST_F(ControlOperations, LockingAMixedSelectionAndUndoingUnlocksAll)
{
    open(kDocument);
    // b2 is locked before the operation. The undo does not bring that back: it unlocks each
    // control the operation named, so b2 ends unlocked.
    control("b2").firstElement(u"transform").setAttribute("isLocked", "true");
    auto lock = std::make_shared<LockControlOperation>(0, QStringList{"b1", "b2"}, true);
    lock->isUndoable = true;
    lock->doOperation();
    manager.undo();
    EXPECT_EQ(attr("b1", "isLocked"), "false");
    EXPECT_EQ(attr("b2", "isLocked"), "false");
    EXPECT_EQ(canvas.selection, (QStringList{"b1", "b2"}));
}

TEST_F(ControlOperations, NothingHappensForAMissingScreenOrTargets)
{
    open(kDocument);
    const XmlNode before = snapshot();
    // Screen 5 does not exist, nobody is no control's id, and b1 stands on screen 0, not 1.
    const std::shared_ptr<DocumentOperation> operations[] = {
        std::make_shared<LockControlOperation>(5, QStringList{"b1"}, true),
        std::make_shared<LockControlOperation>(0, QStringList{"nobody"}, true),
        std::make_shared<MoveOperation>(QStringList{"b1"}, QList<QPointF>{{1, 1}}, 1),
    };
    for (const auto& operation : operations) {
        // With both flags set, an operation that took effect would show on the undo stack and in
        // the published list; the checks below demand that neither got an entry.
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
    }
    EXPECT_SAME_XML(content(), before);
    EXPECT_TRUE(manager.arrUndoStack().empty());
    EXPECT_TRUE(publisher.sent.isEmpty());
    EXPECT_EQ(canvas.completions, 0);
}

namespace {

/// Moves "b2" into the group "g1", as a drop onto the group does, as the user's own edit.
void moveIntoTheGroup()
{
    // The list of positions is empty, as the record carries the new place, 250, 260 in screen
    // coordinates. strNestedControlID names a group as the new parent; parentControlID stays empty
    // here and is what a drop into a container such as tabs fills in.
    auto move = std::make_shared<MoveOperation>(QStringList{"b2"}, QList<QPointF>{}, 0, true,
        ReparentRecord{.arrTargetsID = {"b2"},
            .arrTargetBoundsAfterMove = {{250, 260}},
            .parentControlID = {},
            .strNestedControlID = "g1"});
    move->isUndoable = true;
    move->isCollaboration = true;
    move->doOperation();
}

} // namespace

TEST_F(ControlOperations, ReparentingIntoAGroupAndBackKeepsTheControl)
{
    open(kDocument);
    moveIntoTheGroup();
    EXPECT_EQ(control("b2").parent().name(), "groupcontrols");
    // b2 is 30 high and was dropped at 260, so the group reaches 290 and is 290 - 200 = 90 high.
    EXPECT_EQ(attr("g1", "height"), "90");
    manager.undo();
    EXPECT_EQ(control("b2").parent().name(), "controls");
    EXPECT_EQ(attr("b2", "x"), "100");
    EXPECT_EQ(attr("g1", "height"), "70");
    // Back on the screen, a re-parented control stands where it stood, under the group, here and at a peer.
    EXPECT_EQ(ControlTree::positionOf(control("b2")), 1);
    // The copy is compared before the redo, while the list holds just the move and its undo.
    ASSERT_EQ(publisher.sent.size(), 2);
    const XmlNode peer = replayOnCopy(kDocument, publisher.sent);
    EXPECT_EQ(
        ControlTree::positionOf(ControlTree::findControl(peer.firstElement(u"pages").firstElement(u"page"), "b2")), 1);
    manager.redo();
    EXPECT_EQ(control("b2").parent().name(), "groupcontrols");
    EXPECT_EQ(control("b2").parent().elements().last().attribute(u"id"), "b2") << "a drop puts it on top";
}

TEST_F(ControlOperations, ADropIntoATabbedContainerIsRedoneIntoThePaneItWentIntoHereAndAtAPeer)
{
    open(kDocument);
    // parentControlID names the container but no pane, so the pane has to be chosen when the
    // operation runs and remembered for the redo and for peers.
    auto drop = std::make_shared<MoveOperation>(QStringList{"b1"}, QList<QPointF>{{5, 80}}, 0, true,
        ReparentRecord{.arrTargetsID = {"b1"},
            .arrTargetBoundsAfterMove = {{5, 80}},
            .parentControlID = "tabs",
            .strNestedControlID = {}});
    drop->isUndoable = true;
    drop->isCollaboration = true;
    drop->doOperation();
    // From here the test holds no reference; the undo stack keeps the operation.
    drop.reset();
    const auto paneOf = [](const XmlNode& element) { return element.parent().attribute(u"name"); };
    ASSERT_EQ(paneOf(control("b1")), "Two") << "a drop goes into the pane shown";

    // Another user shows the first pane meanwhile; undo and redo take the control out of the pane it went into
    // and put it back there.
    XmlNode(control("tabs")).firstElement(u"advancedproperties").setAttribute("selectedIndex", "0");
    manager.undo();
    EXPECT_EQ(control("b1").parent().name(), "controls");
    manager.redo();
    EXPECT_EQ(paneOf(control("b1")), "Two");
    EXPECT_EQ(control("b1").parent().elements().last().attribute(u"id"), "b1");

    // A peer that shows the first pane all along puts it into the same pane.
    QString showingFirst = kDocument;
    showingFirst.replace(u"selectedIndex=\"1\""_s, u"selectedIndex=\"0\""_s);
    // Drop, undo and redo, one payload each; the peer replays all three.
    ASSERT_EQ(publisher.sent.size(), 3);
    const XmlNode peer = replayOnCopy(showingFirst, publisher.sent);
    EXPECT_EQ(paneOf(ControlTree::findControl(peer.firstElement(u"pages").firstElement(u"page"), "b1")), "Two");
}

TEST_F(ControlOperations, RedoOfAnAddGivesTheControlAsItWasAdded)
{
    // Undoing a delete puts back copies, so the moved control that the undos below walk back is not the one
    // first added: a redo must not bring back the move with it.
    open(kDocument);
    const XmlNode label = parseDocument(QStringLiteral(
        R"(<control name="Label" id="n1"><transform x="300" y="300" width="30" height="20"/></control>)"));
    // Order matters: the three undos take back the delete, the move and the add in turn, and each
    // redo walks forward by one step.
    const QList<std::shared_ptr<DocumentOperation>> steps{
        std::make_shared<AddControlOperation>(0, QList<XmlNode>{label}),
        std::make_shared<MoveOperation>(QStringList{"n1"}, QList<QPointF>{{50, 60}}, 0),
        std::make_shared<DeleteControlOperation>(0, QStringList{"n1"})};
    for (const std::shared_ptr<DocumentOperation>& step : steps) {
        step->isUndoable = true;
        step->doOperation();
    }
    for (int i = 0; i < steps.size(); ++i)
        manager.undo();
    // With the add undone as well, n1 is gone from the document, so what the redo brings can only
    // come from what the operation kept.
    ASSERT_FALSE(control("n1"));
    manager.redo();
    // 300 is where the label was added. A result of 50 here would mean that the redo had put back
    // the moved control.
    EXPECT_EQ(attr("n1", "x"), "300");
    EXPECT_EQ(attr("n1", "y"), "300");
    manager.redo();
    EXPECT_EQ(attr("n1", "x"), "50");
}

TEST_F(ControlOperations, UndoOfADeletePublishesOneAddPerParent)
{
    open(kDocument);
    auto remove = std::make_shared<DeleteControlOperation>(0, QStringList{"t2", "m1", "b1", "t3"});
    remove->isUndoable = true;
    remove->doOperation();
    // Anything sent before the undo is left out of the count.
    publisher.sent.clear();
    manager.undo();
    QStringList parents;
    for (const OperationPayload& sent : publisher.sent) {
        EXPECT_EQ(sent.name, "AddControlOperation");
        // An add names its parent in one of two fields: a group in strNestedControlID or a
        // container in containerID. Both are empty for the screen, so the joined text is the
        // parent's id or an empty string.
        parents.append(sent.fields["strNestedControlID"].toString()
            + sent.fields["innerComponentData"].toObject()["containerID"].toString());
    }
    // Sorted because the order of the adds is not under test. t2 and t3 share tabs, so four
    // controls make three payloads.
    parents.sort();
    EXPECT_EQ(parents, (QStringList{"", "g1", "tabs"}));
}

TEST_F(ControlOperations, ReparentingKeepsCommentThreadsAndDeletingDetachesThem)
{
    open(kDocument, false,
        QStringLiteral(R"(<wfcomments><page id="p1"><thread id="b2" text="hi"/></page></wfcomments>)"));
    // The handle stays on the same thread element through the steps below, so it shows what each
    // of them does to the id.
    const XmlNode thread = model.xmlComments.firstElement(u"page").firstElement(u"thread");
    moveIntoTheGroup();
    manager.undo();
    // Changing parents takes the control out of one list and into another, yet it is not a delete,
    // so the thread must keep its anchor.
    EXPECT_EQ(thread.attribute(u"id"), "b2");

    publisher.sent.clear();
    auto remove = std::make_shared<DeleteControlOperation>(0, QStringList{"b2"});
    remove->isUndoable = true;
    remove->isCollaboration = true;
    remove->doOperation();
    // Deleting removes the attribute rather than emptying it; the thread itself stays.
    EXPECT_FALSE(thread.hasAttribute(u"id"));
    manager.undo();
    EXPECT_FALSE(control("b2").isNull());
    EXPECT_EQ(thread.attribute(u"id"), "b2") << "the undo gives the thread back to its control";
    manager.redo();
    EXPECT_FALSE(thread.hasAttribute(u"id")) << "the redo takes it off again";
    manager.undo();
    EXPECT_EQ(thread.attribute(u"id"), "b2");
}

// The delete, its undo, its redo and its undo again, replayed by a collaborator whose copy has the same threads:
// each step leaves the collaborator's threads as the author's.
TEST_F(ControlOperations, ACollaboratorsThreadFollowsTheDeletedControlThroughUndoAndRedo)
{
    const QString comments = QStringLiteral(
        R"(<wfcomments><page id="p1"><comments refID="t" id="b2" popupX="27" popupY="27"/></page></wfcomments>)");
    open(kDocument, false, comments);
    auto remove = std::make_shared<DeleteControlOperation>(0, QStringList{"b2"});
    remove->isUndoable = true;
    remove->isCollaboration = true;
    remove->doOperation();
    manager.undo();
    manager.redo();
    manager.undo();
    // Copied before the second set of services is made, so the replay works from a list of its
    // own.
    const QList<OperationPayload> sent = publisher.sent;
    ASSERT_EQ(sent.size(), 4);

    // The collaborator's side: the model is asked for after these services exist, and gets its own
    // parse of the same document and comments.
    Services copy;
    WFControlModel& theirs = WFControlModel::instance();
    theirs.setDocument(parseDocument(kDocument), parseDocument(comments), parseDocument(QStringLiteral("<manifest/>")));
    // One screen per page in document order, since payloads address a screen by its number.
    for (const XmlNode& page : theirs.xmlPages.elements(u"page"))
        DataHelper::instance().addPage(ScreenViewPtr(new FakeScreen(page)));
    theirs.setIsDocumentRendered(true);
    const XmlNode thread = theirs.xmlComments.firstElement(u"page").firstElement(u"comments");
    // Expected id after the delete, its undo, the redo and the second undo.
    const char* anchors[] = {"", "b2", "", "b2"};
    for (qsizetype i = 0; i < sent.size(); ++i) {
        QString error;
        ASSERT_TRUE(OperationRegistry::replay(sent[i], &error)) << qPrintable(error);
        EXPECT_EQ(thread.attribute(u"id"), QString::fromLatin1(anchors[i])) << "after replaying " << i + 1;
    }
}

namespace {

// A group nested in a group, and an instance of master M; every control has a thread, and one thread marks a
// point of the screen.
const QString kThreadsDocument = QStringLiteral(R"(<wfcontent><pages><page id="p1" name="Home"><style/><controls>
 <control name="Group" id="outer" isGroup="true"><transform x="10" y="10" width="200" height="100"/><groupcontrols>
  <control name="Label" id="a"><transform x="10" y="10" width="50" height="20" xgroup="0" ygroup="0"/></control>
  <control name="Group" id="inner" isGroup="true"><transform x="100" y="50" width="110" height="60" xgroup="90" ygroup="40"/><groupcontrols>
   <control name="Label" id="leaf"><transform x="100" y="50" width="110" height="60" xgroup="0" ygroup="0"/></control>
  </groupcontrols></control>
 </groupcontrols></control>
 <control name="Master Component" id="i1" isMasterComponent="true" masterid="M"><data/><style/><transform x="300" y="300" width="100" height="30"/><masterControls>
  <control name="Button" id="i1b" masterchildid="k1"><transform x="300" y="300" width="100" height="30" xgroup="0" ygroup="0"/></control>
 </masterControls></control>
</controls><pagenotes/></page></pages><masterComponents>
 <control name="Master Component" id="M" isMasterComponent="true"><data/><style/><transform x="0" y="0" width="100" height="30"/><masterControls>
  <control name="Button" masterchildid="k1"><transform x="0" y="0" width="100" height="30" xgroup="0" ygroup="0"/></control>
 </masterControls><notes name="Nav"/></control>
</masterComponents></wfcontent>)");

// refID tells the threads apart, while id is the anchor that operations take off and give back.
// The last thread has a position and no id.
const QString kThreads = QStringLiteral(R"(<wfcomments><page id="p1">)"
                                        R"(<comments refID="outer" id="outer" popupX="27" popupY="27"/>)"
                                        R"(<comments refID="a" id="a" popupX="27" popupY="27"/>)"
                                        R"(<comments refID="inner" id="inner" popupX="27" popupY="27"/>)"
                                        R"(<comments refID="leaf" id="leaf" popupX="27" popupY="27"/>)"
                                        R"(<comments refID="i1" id="i1" popupX="27" popupY="27"/>)"
                                        R"(<comments refID="i1b" id="i1b" popupX="27" popupY="27"/>)"
                                        R"(<comments refID="point" x="5" y="5" popupX="27" popupY="27"/>)"
                                        R"(</page></wfcomments>)");

/// The control each thread of the comments is anchored to, by the thread's `refID`, in order.
QStringList anchors(const WFControlModel& model)
{
    // An entry reads leaf=leaf while the thread hangs on its control and leaf= once the id is
    // gone.
    QStringList found;
    for (const XmlNode& thread : model.xmlComments.firstElement(u"page").elements(u"comments"))
        found.append(thread.attribute(u"refID") + u'=' + thread.attribute(u"id"));
    return found;
}

/// The anchors when the controls named have gone: their threads belong to the screen.
QStringList anchorsWithout(const QStringList& gone)
{
    QStringList expected;
    // The ids are in the order of the threads in the comments, as the two lists are compared entry
    // by entry.
    for (const QString& id : {u"outer"_s, u"a"_s, u"inner"_s, u"leaf"_s, u"i1"_s, u"i1b"_s})
        expected.append(id + u'=' + (gone.contains(id) ? QString() : id));
    // This thread hangs on no control, so it reads the same in each expectation.
    expected.append(QStringLiteral("point="));
    return expected;
}

} // namespace

// Whatever takes a control off the screen takes its threads off it, and those of every control inside it; what
// brings the control back gives them back. A collaborator who replays the same steps ends with the same threads.
TEST_F(ControlOperations, ThreadsLeaveWithEveryControlThatGoesAndComeBackWithIt)
{
    struct Case {
        const char* what;
        Make make;
        QStringList gone;
        bool undoable = true;
    };
    // Which threads go depends on what survives. Deleting outer takes its own thread and those of
    // the three controls inside it; ungrouping takes only the group's, as its members live on;
    // breaking up i1 or deleting its master takes the thread of i1 and leaves that of i1b.
    const Case cases[] = {
        {"delete a group with a nested group",
            [] { return std::make_shared<DeleteControlOperation>(0, QStringList{"outer"}); },
            {"outer", "a", "inner", "leaf"}},
        {"delete a member group", [] { return std::make_shared<DeleteControlOperation>(0, QStringList{"inner"}); },
            {"inner", "leaf"}},
        {"delete a master instance", [] { return std::make_shared<DeleteControlOperation>(0, QStringList{"i1"}); },
            {"i1", "i1b"}},
        {"ungroup", [] { return std::make_shared<UnGroupControlsOperation>(0, "outer"); }, {"outer"}},
        {"break an instance apart", [] { return std::make_shared<MasterControlUngroupOperation>(0, "i1"); }, {"i1"}},
        {"delete the master's source", [] { return std::make_shared<MasterControlDeleteOperation>("M"); }, {"i1"},
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(kThreadsDocument, false, kThreads);
        const QStringList start = anchorsWithout({});
        // Makes sure the threads start out anchored, so a later match is not due to comments that
        // failed to load.
        ASSERT_EQ(anchors(model), start);
        auto operation = c.make();
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
        EXPECT_EQ(anchors(model), anchorsWithout(c.gone));
        // Gathers the anchors expected after each published payload: one entry for a case that is
        // not undone, four for the others.
        QList<QStringList> steps{anchorsWithout(c.gone)};
        if (c.undoable) {
            manager.undo();
            EXPECT_EQ(anchors(model), start) << "the undo gives the threads back";
            manager.redo();
            EXPECT_EQ(anchors(model), anchorsWithout(c.gone)) << "the redo takes them off again";
            manager.undo();
            EXPECT_EQ(anchors(model), start);
            steps.append({start, anchorsWithout(c.gone), start});
        }
        const QList<OperationPayload> sent = publisher.sent;

        // Lives for one pass of the loop, so it is gone before the next case opens its document.
        Services copy;
        WFControlModel& theirs = WFControlModel::instance();
        theirs.setDocument(
            parseDocument(kThreadsDocument), parseDocument(kThreads), parseDocument(QStringLiteral("<manifest/>")));
        for (const XmlNode& page : theirs.xmlPages.elements(u"page"))
            DataHelper::instance().addPage(ScreenViewPtr(new FakeScreen(page)));
        theirs.setIsDocumentRendered(true);
        // Each step must have published exactly one payload, because the replay below reads steps
        // by the payload's index.
        ASSERT_EQ(sent.size(), steps.size());
        for (qsizetype i = 0; i < sent.size(); ++i) {
            QString error;
            ASSERT_TRUE(OperationRegistry::replay(sent[i], &error)) << qPrintable(error);
            EXPECT_EQ(anchors(theirs), steps[i]) << "after replaying " << i + 1;
        }
    }
}
