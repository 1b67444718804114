/*
 * Checks how a master's source, stored under masterComponents, and its instances on the screens
 * stay in step. The operations under test create a source together with an instance, push an edit
 * to the instances, break one instance apart, or delete the source. Tests open kDocument, start
 * the operations through run(), and look at the result by id. They then step through the manager's
 * history, or call undo() and redo() on the operation itself when it was kept out of that history.
 * Published payloads are counted, and some are replayed to show what a collaborator gets.
 */
#include "OperationFixture.h"

#include "operations/ControlTree.h"
#include "operations/MasterOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/OperationRegistry.h"
#include "operations/StyleOperations.h"

namespace {

// Two screens: plain controls a and b to turn into a master, an instance i1 of master M on the first screen
// and, inside a group, i2 on the second.
const QString kDocument = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style/><controls>
 <control name="Button" id="a"><transform x="10" y="10" width="50" height="20"/></control>
 <control name="Button" id="b"><transform x="100" y="40" width="30" height="30" isLocked="true"/></control>
 <control name="Master Component" id="i1" isMasterComponent="true" masterid="M"><data><label>one</label></data><style/><transform x="300" y="300" width="100" height="30"/><masterControls>
  <control name="Button" id="i1b" masterchildid="k1"><transform x="300" y="300" width="100" height="30" xgroup="0" ygroup="0"/></control>
 </masterControls></control>
</controls></page>
<page id="p2" name="More"><style/><controls>
 <control name="Group" id="g" isGroup="true"><transform x="500" y="500" width="100" height="30"/><groupcontrols>
  <control name="Master Component" id="i2" isMasterComponent="true" masterid="M"><data><label>two</label></data><style/><transform x="500" y="500" width="100" height="30" xgroup="0" ygroup="0" isLocked="true"/><masterControls>
   <control name="Button" id="i2b" masterchildid="k1"><transform x="500" y="500" width="100" height="30" xgroup="0" ygroup="0"/></control>
  </masterControls></control>
 </groupcontrols></control>
</controls></page>
</pages><masterComponents>
 <control name="Master Component" id="M" isMasterComponent="true"><data><label/></data><style/><transform x="0" y="0" width="100" height="30"/><masterControls>
  <control name="Button" masterchildid="k1"><transform x="0" y="0" width="100" height="30" xgroup="0" ygroup="0"/></control>
 </masterControls><notes name="Nav"/></control>
</masterComponents></wfcontent>)");

class MasterOperations : public OperationTest {
protected:
    // Gives the stored node itself and not a copy, so a test can mark it in place, and one that
    // needs its earlier state has to take a deepCopy() first.
    XmlNode source(const QString& id) const { return helper.getMasterComponentXML(id, false); }
    // Looks the members up in the open document and passes them in the order of ids, so the
    // document has to be loaded before this is called.
    QString newMasterXml(const QStringList& ids, const QString& name)
    {
        QList<XmlNode> members;
        for (const QString& id : ids)
            members.append(control(id));
        return writeXmlString(helper.createMasterComponentXML(members, name));
    }
    // With flags set to false the operation is neither recorded nor published, so the caller must
    // keep the pointer if it wants to undo it. With true both are asked for, yet an operation can
    // still stay off the undo stack, as a master's delete does.
    void run(const std::shared_ptr<DocumentOperation>& operation, bool flags = true)
    {
        operation->isUndoable = flags;
        operation->isCollaboration = flags;
        operation->doOperation();
    }
};

// a and b move into the instance under their own ids, while the source gets members without ids.
// The undo dissolves the instance but keeps the source, so the redo must come back to that source
// and not add another.
TEST_F(MasterOperations, CreatingAMasterPlacesAnInstanceWithTheMembersIdsAndUndoBreaksItApart)
{
    open(kDocument);
    const XmlNode before = snapshot();
    run(std::make_shared<MasterControlAddOperation>(0, newMasterXml({"a", "b"}, "Bar")));
    ASSERT_EQ(canvas.selection.size(), 1);
    // The instance's id is made while the operation runs. The new instance is selected, which is
    // how the test learns the id.
    const QString instanceId = canvas.selection.first();
    const XmlNode instance = control(instanceId);
    ASSERT_TRUE(instance);
    const QString masterId = instance.attribute(u"masterid");
    // The members reach from a's corner at (10, 10) to b's far corner at (130, 70), which gives
    // 120 by 60.
    EXPECT_EQ(ControlTree::rectOf(instance), QRectF(10, 10, 120, 60));
    // Limited as a group is: by the buttons' minimum, with no maximum.
    const XmlNode frame = ControlTree::transformOf(instance);
    EXPECT_EQ(QStringList({frame.attribute(u"minwidth"), frame.attribute(u"minheight"), frame.attribute(u"maxwidth"),
                  frame.attribute(u"maxheight")}),
        QStringList({"40", "20", "-1", "-1"}));
    // For enclosingGroup() an instance counts as a group, and its members have offsets in the same
    // way: b at x 100 minus 10 gives 90.
    EXPECT_EQ(ControlTree::enclosingGroup(control("b")), instance);
    EXPECT_EQ(attr("b", "xgroup"), "90");
    EXPECT_EQ(attr("b", "isLocked"), "true") << "members keep their own marks";

    const XmlNode stored = source(masterId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(model.xmlMasterComponents.elements().size(), 2);
    // The ids stay with a and b on the screen. The members stored in the source go without one and
    // carry a masterchildid instead.
    for (const XmlNode& member : ControlTree::controlChildren(stored.firstElement(u"masterControls"))) {
        EXPECT_FALSE(member.hasAttribute(u"id"));
        EXPECT_FALSE(member.attribute(u"masterchildid").isEmpty());
    }
    EXPECT_EQ(stored.firstElement(u"notes").attribute(u"name"), "Bar");
    ASSERT_EQ(publisher.sent.size(), 1);
    const OperationPayload published = publisher.sent.first();
    // Taken before the undo, as this is the state that a receiver of the published payload has to
    // reach.
    const XmlNode after = snapshot();

    manager.undo();
    EXPECT_FALSE(control(instanceId));
    EXPECT_EQ(ControlTree::rectOf(control("a")), QRectF(10, 10, 50, 20));
    EXPECT_EQ(ControlTree::rectOf(control("b")), QRectF(100, 40, 30, 30));
    EXPECT_FALSE(control("a").hasAttribute(u"masterchildid"));
    EXPECT_TRUE(source(masterId)) << "undo leaves the new master in the document";

    manager.redo();
    // The parent of a is the masterControls element and the one above it is the instance. The id
    // has to be that of the first run, so that later references to it still hold.
    EXPECT_EQ(control("a").parent().parent().attribute(u"id"), instanceId);
    EXPECT_EQ(source(masterId).attribute(u"id"), masterId);
    // M and the new master make two. A third would mean that the redo stored the source again
    // beside the one the undo had left.
    EXPECT_EQ(model.xmlMasterComponents.elements().size(), 2);

    // A receiver stores the sender's master under its id and places the instance with the sender's id.
    const XmlNode replayed = replayOnCopy(writeXmlString(before), published);
    EXPECT_SAME_XML(replayed, after);
}

TEST_F(MasterOperations, AnUpdateReachesEveryInstanceWhichKeepsItsOwnPlaceLockAndLabel)
{
    open(kDocument);
    // Edits a copy, so that the instances on the screens change through the operation and not
    // through this setup.
    XmlNode edited = control("i1").deepCopy();
    // Widens both the instance's frame and the button that fills it. The loop variable is a
    // handle, so writing to it changes the edited copy.
    for (XmlNode t : {edited.firstElement(u"transform"),
             edited.firstElement(u"masterControls").firstElement(u"control").firstElement(u"transform")})
        t.setAttribute("width", "140");
    const XmlNode before = snapshot();
    // The pointer is kept because the operation runs without flags and stays out of the manager's
    // history; undo() and redo() are called on it directly below.
    auto update = std::make_shared<MasterControlUpdateOperation>(edited);
    run(update, false);

    EXPECT_EQ(source("M")
                  .firstElement(u"masterControls")
                  .firstElement(u"control")
                  .firstElement(u"transform")
                  .attribute(u"width"),
        "140");
    // The edited copy carries the label "one", which must stay out of the source, or the other
    // instances could take it over.
    EXPECT_EQ(source("M").firstElement(u"data").text(), "") << "an instance's label never reaches the source";
    EXPECT_EQ(attr("i2", "width"), "140");
    EXPECT_EQ(attr("i2b", "width"), "140");
    // The edited copy stands at (300, 300), so a push that copied its whole frame would move i2
    // there.
    EXPECT_EQ(ControlTree::rectOf(control("i2")).topLeft(), QPointF(500, 500));
    EXPECT_EQ(attr("i2", "isLocked"), "true");
    EXPECT_EQ(control("i2").firstElement(u"data").text(), "two");
    EXPECT_TRUE(manager.arrUndoStack().empty());
    EXPECT_TRUE(publisher.sent.isEmpty());

    // Takes the width back from 140 to 100 in both instances, though the edit came from just one
    // of them.
    update->undo();
    EXPECT_EQ(attr("i2b", "width"), "100");
    EXPECT_EQ(attr("i1b", "width"), "100");
    update->redo();
    EXPECT_EQ(attr("i2b", "width"), "140");
    EXPECT_FALSE(before.sameContentAs(snapshot()));
}

TEST_F(MasterOperations, ResizingOrRestylingAnInstanceReachesTheOtherInstances)
{
    open(kDocument);
    // i1 grows from 100 by 30 to 200 by 60. Its button fills the frame, so i2b has to follow from
    // height 30 to 60 while i2 keeps its place.
    run(std::make_shared<ScaleOperation>(QStringList{"i1"}, QList<QRectF>{QRectF(300, 300, 200, 60)}, 0));
    EXPECT_EQ(attr("i2", "width"), "200");
    EXPECT_EQ(attr("i2b", "height"), "60");
    EXPECT_EQ(ControlTree::rectOf(control("i2")).topLeft(), QPointF(500, 500));

    run(std::make_shared<StyleChangeOperation>(
        0, QStringList{"i1"}, QList<PropertyChangeRecord>{{.prop = "sketched", .value = "false", .type = {}}}));
    EXPECT_EQ(control("i2").firstElement(u"style").attribute(u"sketched"), "false");
    // Takes back the restyling alone, and has to reach i2 as well, although the operation named
    // just i1.
    manager.undo();
    EXPECT_NE(control("i2").firstElement(u"style").attribute(u"sketched"), "false");
    // The three are the scaling, the restyling and the undo of the restyling.
    EXPECT_EQ(publisher.sent.size(), 3) << "the pushes themselves are not sent";
}

TEST_F(MasterOperations, BreakingOneInstanceApartLeavesTheOtherLinkedAndUndoRelinksIt)
{
    open(kDocument);
    // A deep copy is needed, since source() gives the live node and comparing that with itself
    // would prove nothing.
    const XmlNode sourceBefore = source("M").deepCopy();
    run(std::make_shared<MasterControlUngroupOperation>(0, "i1"));
    EXPECT_FALSE(control("i1"));
    // i1 stood directly on the page, so its button goes to the page's own list. It loses its key
    // there but keeps its x of 300.
    EXPECT_EQ(control("i1b").parent().name(), "controls");
    EXPECT_FALSE(control("i1b").hasAttribute(u"masterchildid"));
    EXPECT_EQ(attr("i1b", "x"), "300");
    EXPECT_EQ(control("i2").attribute(u"masterid"), "M");
    EXPECT_SAME_XML(source("M"), sourceBefore);
    EXPECT_TRUE(canvas.selection.isEmpty());

    manager.undo();
    ASSERT_TRUE(control("i1"));
    EXPECT_EQ(control("i1").attribute(u"masterid"), "M");
    EXPECT_EQ(ControlTree::enclosingGroup(control("i1b")), control("i1"));
    // k1 is the key that the source's button and i2b carry, so the restored link covers the member
    // as well as the instance.
    EXPECT_EQ(control("i1b").attribute(u"masterchildid"), "k1");
    EXPECT_EQ(ControlTree::rectOf(control("i1")), QRectF(300, 300, 100, 30));
}

TEST_F(MasterOperations, DeletingAMasterUnlinksItsInstancesEverywhereAndCannotBeUndone)
{
    // The pairs hold the action already marked on the source and whether the document is opened
    // online. They decide below whether the source is removed or stays with a mark.
    const std::pair<QString, bool> cases[] = {{QString(), false}, {"insert", true}, {"update", true}};
    for (const auto& [pending, online] : cases) {
        SCOPED_TRACE(qPrintable(pending));
        open(kDocument, online);
        if (!pending.isEmpty())
            XmlNode(source("M")).setAttribute("action", pending);
        // Both flags are set, and still the delete stays off the undo stack. It is published once,
        // although it dissolves instances on two screens.
        run(std::make_shared<MasterControlDeleteOperation>("M"));
        EXPECT_FALSE(control("i1"));
        EXPECT_FALSE(control("i2"));
        EXPECT_EQ(attr("i2b", "x"), "500");
        // i2 was a member of g, so its button has to join g in its place and not go to the page.
        EXPECT_EQ(ControlTree::enclosingGroup(control("i2b")).attribute(u"id"), "g");
        EXPECT_TRUE(manager.arrUndoStack().empty());
        EXPECT_TRUE(model.hasDocChanges) << "the next save must carry the delete";
        // A source marked "update" stays in the document with the action "delete", and the pages
        // are marked as changed. In the other two cases the source is removed outright.
        if (pending == u"update") {
            EXPECT_EQ(source("M").attribute(u"action"), "delete");
            for (const XmlNode& page : model.xmlPages.elements(u"page"))
                EXPECT_EQ(page.attribute(u"action"), "update");
        } else {
            EXPECT_FALSE(source("M"));
        }
        EXPECT_EQ(publisher.sent.size(), 1);
    }
}

// A collaborator's delete of a source reaches a copy whose history still names it: undoing the breaking apart of an
// instance would bring the source back, here and, published, on every other copy. The history starts again, as
// it does on the copy that deleted the source; a delete of a source this copy does not have leaves it alone.
TEST_F(MasterOperations, APeersDeletedSourceLeavesNoHistoryThatWouldBringItBack)
{
    open(kDocument);
    // The breaking apart stays on the undo stack, and the move made next is undone and so waits on
    // the redo stack. With one entry on both, the test can see that both are cleared.
    run(std::make_shared<MasterControlUngroupOperation>(0, "i1"));
    run(std::make_shared<MoveOperation>(QStringList{"a"}, QList<QPointF>{{20, 20}}, 0));
    manager.undo();
    ASSERT_EQ(manager.arrUndoStack().size(), 1u);
    ASSERT_EQ(manager.arrRedoStack().size(), 1u);

    const OperationPayload unknown{"MasterControlDeleteOperation", {{"strDeletedMasterID", "elsewhere"}}};
    // Replaying a delete for an unknown source still counts as accepted; it just has no effect
    // here.
    ASSERT_TRUE(OperationRegistry::replay(unknown));
    EXPECT_EQ(manager.arrUndoStack().size(), 1u) << "nothing here named that source";
    EXPECT_EQ(manager.arrRedoStack().size(), 1u);

    // The setup has published operations of its own. Emptying the list lets the last check show
    // that neither the replay nor the undo and redo after it sent anything.
    publisher.sent.clear();
    const OperationPayload deleted{"MasterControlDeleteOperation", {{"strDeletedMasterID", "M"}}};
    ASSERT_TRUE(OperationRegistry::replay(deleted));
    EXPECT_FALSE(source("M"));
    EXPECT_FALSE(control("i2"));
    EXPECT_TRUE(manager.arrUndoStack().empty());
    EXPECT_TRUE(manager.arrRedoStack().empty());
    manager.undo();
    manager.redo();
    EXPECT_FALSE(source("M")) << "no undo or redo brings the deleted source back";
    EXPECT_TRUE(publisher.sent.isEmpty());
}

TEST_F(MasterOperations, RefusalsChangeNothingAndMalformedPayloadsAreDropped)
{
    open(kDocument);
    const XmlNode before = snapshot();
    // A new master inside an instance's scope is refused with the nested-masters notice.
    run(std::make_shared<MasterControlAddOperation>(0, newMasterXml({"a"}, "x"), "i1"));
    EXPECT_EQ(canvas.notices, QStringList{"masterinmaster"});
    // a is a plain button, so there is no instance to break apart here and no master to update
    // from in the next call.
    run(std::make_shared<MasterControlUngroupOperation>(0, "a"));
    run(std::make_shared<MasterControlUpdateOperation>(control("a")));
    run(std::make_shared<MasterControlDeleteOperation>(""));
    EXPECT_SAME_XML(content(), before);
    EXPECT_TRUE(publisher.sent.isEmpty());
    EXPECT_TRUE(manager.arrUndoStack().empty());

    // The second payload holds a proper master, so its page number of -4 is the reason to refuse
    // it. The third has a root that is no control, and the last does not say which instance to
    // break apart.
    const OperationPayload malformed[] = {
        {"MasterControlAddOperation", {{"intPageNumber", 0}, {"strMasterSourceXml", "<control name=\"x\"/>"}}},
        {"MasterControlAddOperation", {{"intPageNumber", -4}, {"strMasterSourceXml", newMasterXml({"a"}, "x")}}},
        {"MasterControlUpdateOperation", {{"xmlUpdatedMaster", "<page/>"}}},
        {"MasterControlUngroupOperation", {{"intPageNumber", 0}}},
    };
    for (const OperationPayload& payload : malformed)
        EXPECT_FALSE(OperationRegistry::replay(payload)) << qPrintable(payload.name);
    EXPECT_SAME_XML(content(), before);
}

} // namespace
