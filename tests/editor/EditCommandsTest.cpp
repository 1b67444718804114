/*
 * Checks the editor's commands on selected controls and on the whole screen: grouping, locking,
 * layering, duplicating and masters. A test selects views by id, calls the command on the editor,
 * and then reads the result from the document's XML, from the selection and from what the
 * recording host was told. Undo goes through the one shared undo manager, so its steps come back
 * in reverse order of the commands. The controls' order in the XML is their stacking order, which
 * is why many checks compare lists of ids.
 */
#include "DocumentFixture.h"

#include "operations/ControlTree.h"
#include "view/MasterComponent.h"

namespace {

/// Three buttons on the screen and a group of two more, all at known places.
class EditCommands : public DocumentEditing {
protected:
    // The group's members carry both a page place and a place within the group, and the two must
    // agree: g2 stands at 300 + 120 = 420, and its right edge, 120 + 80, gives the group's width
    // of 200.
    EditCommands()
        : DocumentEditing(uR"(<page id="p1" name="Home"><controls>
            <control name="Button" id="a"><transform x="10" y="10" width="80" height="30" isAutoSize="false"/></control>
            <control name="Button" id="b"><transform x="200" y="10" width="80" height="30" isAutoSize="false"/></control>
            <control name="Button" id="c"><transform x="10" y="200" width="80" height="30" isAutoSize="false"/></control>
            <control name="Group" id="g" isGroup="true"><transform x="300" y="300" width="200" height="30"/>
              <groupcontrols>
                <control name="Button" id="g1"><transform x="300" y="300" width="80" height="30" xgroup="0" ygroup="0" isAutoSize="false"/></control>
                <control name="Button" id="g2"><transform x="420" y="300" width="80" height="30" xgroup="120" ygroup="0" isAutoSize="false"/></control>
              </groupcontrols></control>
          </controls></page>)"_qs)
    {
    }
    // The ids directly on the screen, from back to front. Members of a group are not listed, so a
    // control that goes into a group drops out of the list.
    QStringList topIds() const
    {
        QStringList ids;
        for (const XmlNode& element :
            WFControlModel::instance().xmlPages.firstElement(u"page").firstElement(u"controls").elements())
            ids.append(element.attribute(u"id"));
        return ids;
    }
};

TEST_P(EditCommands, GroupingSelectsTheNewGroupAndUngroupingItSelectsNothing)
{
    // A deep copy is needed, since nodes refer to the live document and would change along with
    // it.
    const XmlNode before = content().deepCopy();
    select({u"a"_qs, u"b"_qs});
    editor().doGroup();
    const QStringList selected = editor().getSelectedAssetsID();
    ASSERT_EQ(selected.size(), 1);
    const XmlNode group = control(selected.first());
    EXPECT_EQ(group.attribute(u"isGroup"), u"true");
    EXPECT_EQ(DataHelper::memberList(group).elements().size(), 2);
    // The group goes on top of the stack, not to the place of its members.
    EXPECT_EQ(topIds(), (QStringList{u"c"_qs, u"g"_qs, selected.first()}));

    editor().doUnGroup();
    EXPECT_TRUE(editor().getSelectedAssetsID().isEmpty());
    EXPECT_FALSE(control(selected.first()));
    EXPECT_TRUE(control(u"a"_qs).parent().name() == u"controls");

    // The first undo takes back the ungrouping, the second the grouping.
    UndoRedoManager::instance().undo();
    UndoRedoManager::instance().undo();
    // Undoing the group puts its members back where they stood, under the others.
    EXPECT_EQ(topIds(), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"g"_qs}));
    for (const QString& id : {u"a"_qs, u"b"_qs})
        EXPECT_TRUE(control(id).sameContentAs(ControlTree::findControl(before.descendants(u"page").first(), id)));
}

// The unfit selections are, in turn, a single control to group, a plain button to ungroup, a group
// together with a button to ungroup, and nothing at all to lock or layer. The undo stack must stay
// empty too, so a command that records an edit without effect also fails.
TEST_P(EditCommands, CommandsWhoseSelectionDoesNotFitDoNothing)
{
    const XmlNode before = content().deepCopy();
    select({u"a"_qs});
    editor().doGroup();
    editor().doUnGroup();
    select({u"g"_qs, u"a"_qs});
    editor().doUnGroup();
    editor().clearSelection();
    editor().doLock(true);
    editor().doLayerChangeOp({{u"bringToFront"_qs, u"3"_qs, {}}});
    EXPECT_TRUE(content().sameContentAs(before));
    EXPECT_TRUE(UndoRedoManager::instance().arrUndoStack().empty());

    // Now a selection that could be grouped, so that it is the missing edit right alone that stops
    // the commands.
    host.mayEdit = false;
    select({u"a"_qs, u"b"_qs});
    editor().doGroup();
    editor().doLock(true);
    editor().doDuplicatePage();
    editor().createMasterControl();
    EXPECT_TRUE(content().sameContentAs(before));
    EXPECT_EQ(host.masterDialogs, 0);
}

TEST_P(EditCommands, LockingTellsTheToolbarAndLayeringMovesInTheStack)
{
    select({u"a"_qs});
    editor().doLock(true);
    EXPECT_EQ(control(u"a"_qs).firstElement(u"transform").attribute(u"isLocked"), u"true");
    EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{u"a"_qs});
    EXPECT_GE(host.lockRefreshes, 1);
    editor().doLock(false);
    // Accepts both a missing attribute and any value other than "true".
    EXPECT_NE(control(u"a"_qs).firstElement(u"transform").attribute(u"isLocked"), u"true");

    // The control is still selected after both lock edits, so the layer change applies to it and
    // takes it from the back to the front.
    editor().doLayerChangeOp({{u"bringToFront"_qs, u"3"_qs, {}}});
    EXPECT_EQ(topIds(), (QStringList{u"b"_qs, u"c"_qs, u"g"_qs, u"a"_qs}));
    UndoRedoManager::instance().undo();
    EXPECT_EQ(topIds(), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"g"_qs}));
}

TEST_P(EditCommands, CreateMasterRefusesInstancesAndOpensTheDialogOtherwise)
{
    // Marked in the document directly; one instance in the selection is enough to refuse all of
    // it.
    control(u"b"_qs).setAttribute(u"isMasterComponent"_qs, u"true"_qs);
    control(u"b"_qs).setAttribute(u"masterid"_qs, u"m1"_qs);
    select({u"a"_qs, u"b"_qs});
    editor().createMasterControl();
    EXPECT_EQ(host.tips, QStringList{u"masterinmaster"_qs});
    EXPECT_EQ(host.masterDialogs, 0);
    select({u"c"_qs});
    editor().createMasterControl();
    EXPECT_EQ(host.masterDialogs, 1);
}

TEST_P(EditCommands, DuplicatingAScreenAddsANamedCopyWithFreshIdsAndShowsIt)
{
    editor().doDuplicatePage();
    WFControlModel& model = WFControlModel::instance();
    const QList<XmlNode> pages = model.xmlPages.elements(u"page");
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[1].attribute(u"name"), u"Copy of Home");
    EXPECT_EQ(model.intCurrPageNum, 1);
    QStringList originalIds{pages[0].attribute(u"id")};
    for (const XmlNode& element : pages[0].descendants(u"control"))
        originalIds.append(element.attribute(u"id"));
    const QList<XmlNode> copied = pages[1].descendants(u"control");
    // Six, because descendants include the group g and its members g1 and g2 besides a, b and c.
    // Nested ids must be fresh as well.
    EXPECT_EQ(copied.size(), 6);
    EXPECT_FALSE(originalIds.contains(pages[1].attribute(u"id")));
    for (const XmlNode& element : copied)
        EXPECT_FALSE(originalIds.contains(element.attribute(u"id"))) << element.attribute(u"id").toStdString();
}

// Runs each test of the suite at scale factors 1 and 2, including those defined further down, as
// the suite is put together only when the tests are registered.
INSTANTIATE_TEST_SUITE_P(ScaleFactors, EditCommands, ::testing::Values(1, 2));

} // namespace

namespace {

TEST_P(EditCommands, AMasterMadeFromTheSelectionShowsAsAnInstanceThatBreaksApartAgain)
{
    select({u"a"_qs, u"b"_qs});
    editor().doMasterCreate(u"Bar"_qs);
    const QList<UIComponent*> selected = editor().getSelectedAssets();
    ASSERT_EQ(selected.size(), 1);
    auto* instance = qobject_cast<MasterComponent*>(selected.first());
    ASSERT_NE(instance, nullptr);
    // The instance stands at the top left corner of what it was made from: the smaller x of 10 and
    // 200, and the common y of 10.
    EXPECT_EQ(instance->pos(), QPointF(10, 10));
    EXPECT_EQ(shown()->getChildrenByID({u"a"_qs, u"b"_qs}).size(), 2);

    select({instance->id()});
    editor().createMasterControl();
    EXPECT_EQ(host.tips, QStringList{u"masterinmaster"_qs}) << "an instance cannot become part of a master";

    select({instance->id()});
    editor().breakMasterControl();
    EXPECT_TRUE(editor().getSelectedAssets().isEmpty());
    const QList<UIComponent*> members = shown()->getChildrenByID({u"a"_qs, u"b"_qs});
    ASSERT_EQ(members.size(), 2);
    // Breaking the instance gives b its page place back, not one relative to the instance.
    EXPECT_EQ(members[1]->pos(), QPointF(200, 10));
    EXPECT_EQ(control(u"a"_qs).parent().name(), u"controls");
}

} // namespace
