/*
 * Checks that an edit inside one instance of a master reaches the master's stored XML and the
 * other instance while the scope is still open. The fixture loads a page with instances i1 and i2
 * and, separately, the master M that both name. The test moves a button of i1, then reads the
 * result twice: from M through sourceOffset and from the view of i2. Undo and redo are run with
 * the scope open and again with it closed, so each step depends on the state the one before it
 * left.
 */
#include "DocumentFixture.h"

#include "operations/MoveScaleOperations.h"
#include "view/MasterComponent.h"

namespace {

/// A screen with two instances of one master, each of two buttons.
class MasterScope : public DocumentEditing {
protected:
    // The masterchildid ties a member to its counterparts: i1b, i2b and the master's second button
    // share "kb". Each x is the instance's x plus xgroup, as in 100 + 120 = 220 for i1b.
    MasterScope()
        : DocumentEditing(uR"(<page id="p1" name="Home"><controls>
            <control name="Master Component" id="i1" isMasterComponent="true" masterid="M"><data><label/></data><transform x="100" y="100" width="200" height="30"/><masterControls>
              <control name="Button" id="i1a" masterchildid="ka"><transform x="100" y="100" width="80" height="30" xgroup="0" ygroup="0" isAutoSize="false"/></control>
              <control name="Button" id="i1b" masterchildid="kb"><transform x="220" y="100" width="80" height="30" xgroup="120" ygroup="0" isAutoSize="false"/></control>
            </masterControls></control>
            <control name="Master Component" id="i2" isMasterComponent="true" masterid="M"><data><label/></data><transform x="100" y="400" width="200" height="30"/><masterControls>
              <control name="Button" id="i2a" masterchildid="ka"><transform x="100" y="400" width="80" height="30" xgroup="0" ygroup="0" isAutoSize="false"/></control>
              <control name="Button" id="i2b" masterchildid="kb"><transform x="220" y="400" width="80" height="30" xgroup="120" ygroup="0" isAutoSize="false"/></control>
            </masterControls></control>
          </controls></page>)"_qs,
            uR"(<control name="Master Component" id="M" isMasterComponent="true"><data><label/></data><transform x="0" y="0" width="200" height="30"/><masterControls>
              <control name="Button" masterchildid="ka"><transform x="0" y="0" width="80" height="30" xgroup="0" ygroup="0" isAutoSize="false"/></control>
              <control name="Button" masterchildid="kb"><transform x="120" y="0" width="80" height="30" xgroup="120" ygroup="0" isAutoSize="false"/></control>
            </masterControls></control>)"_qs)
    {
    }
    // Looks the master up on every call, so it reads the state after the latest edit. A key that
    // no member carries gives an empty string, which fails the comparisons below.
    QString sourceOffset(const QString& key) const
    {
        const XmlNode source = DataHelper::instance().getMasterComponentXML(u"M"_qs, false);
        for (const XmlNode& member : source.firstElement(u"masterControls").elements()) {
            if (member.attribute(u"masterchildid") == key)
                return member.firstElement(u"transform").attribute(u"xgroup");
        }
        return {};
    }
};

TEST_P(MasterScope, EditsInAnOpenInstanceReachTheMasterAtOnceAndSoDoTheirUndos)
{
    auto* instance = qobject_cast<MasterComponent*>(shown()->getChildByID(u"i1"_qs));
    ASSERT_NE(instance, nullptr);
    shown()->editGroupControl(instance);
    ASSERT_EQ(shown()->uiGroupEditor(), instance);

    // The target is a page position: with i1 at x 100, moving i1b to 260 makes its offset 260 -
    // 100 = 160, the value expected of the master and of i2b.
    auto move = std::make_shared<MoveOperation>(QStringList{u"i1b"_qs}, QList<QPointF>{{260, 100}}, 0);
    // Set before the operation runs, since the undo and redo below need it on the stack.
    move->isUndoable = true;
    move->doOperation();
    // With the scope still open a save would now write the moved member into the master.
    EXPECT_EQ(sourceOffset(u"kb"_qs), u"160");
    // pos() is relative to the parent, so it compares with xgroup, not with the page's x.
    EXPECT_EQ(shown()->getChildByID(u"i2b"_qs)->pos().x(), 160);
    EXPECT_EQ(shown()->uiGroupEditor(), instance) << "the pushed instance stays open";

    UndoRedoManager::instance().undo();
    EXPECT_EQ(sourceOffset(u"kb"_qs), u"120");
    EXPECT_EQ(shown()->getChildByID(u"i2b"_qs)->pos().x(), 120);

    // Once the scope is closed, a redo and an undo inside the instance still reach the master.
    editor().updateScope({});
    ASSERT_EQ(shown()->uiGroupEditor(), nullptr);
    UndoRedoManager::instance().redo();
    EXPECT_EQ(sourceOffset(u"kb"_qs), u"160");
    EXPECT_EQ(shown()->getChildByID(u"i2b"_qs)->pos().x(), 160);
    UndoRedoManager::instance().undo();
    EXPECT_EQ(sourceOffset(u"kb"_qs), u"120");
    EXPECT_EQ(shown()->getChildByID(u"i2b"_qs)->pos().x(), 120);
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, MasterScope, ::testing::Values(1));

} // namespace
