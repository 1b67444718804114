/*
 * Checks how a page turns its document into views and how instances of a master follow their
 * source. Setting the data provider builds views for elements of known kinds, nests the members of
 * groups and masters, and leaves unknown elements in place without a view. An instance is filled
 * from the source held in the shared WFControlModel, and masterchildid pairs a member with its
 * counterpart there. Several tests open the same document text and compare element order, view
 * order and scene positions.
 */
#include "ViewFixture.h"

#include "view/MasterComponent.h"
#include "view/MasterLinks.h"
#include "view/WFGroupControl.h"

namespace {

// Has to stand before kDocument, which reads it during its own initialisation: objects at
// namespace scope in one source file are set up in the order of their definitions.
const QString kStyle = u"<style bgFillStyle=\"Solid\" backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"1\"/>"_qs;

/// A screen with a button, an element of a kind without a view, a group holding a label, another unknown element
/// and a nested group of two buttons, and an instance of the master "M" with its own action; a second screen.
const QString kDocument = u"<wfcontent><pages><page id=\"P1\" name=\"One\">"_qs + kStyle + uR"(<controls>
<control name="Button" id="b1"><data><label>OK</label></data><transform x="10" y="10" width="80" height="30"/></control>
<control name="Mystery Widget" id="u1"><transform x="0" y="0" width="5" height="5"/></control>
<control name="Group" id="g1" isGroup="true"><data><label/></data><transform x="0" y="0" width="1" height="1"/><groupcontrols>
 <control name="Label" id="l1" masterchildid="stray"><data><label>hi</label></data><transform x="100" y="100" width="60" height="20"/></control>
 <control name="Mystery Widget" id="u2"><transform x="120" y="150" width="10" height="10"/></control>
 <control name="Group" id="g2" isGroup="true"><data><label/></data><transform x="150" y="130" width="1" height="1"/><groupcontrols>
  <control name="Button" id="b2"><data><label>In</label></data><transform x="150" y="130" width="100" height="30"/></control>
  <control name="Button" id="b3"><data><label>Deep</label></data><transform x="200" y="170" width="100" height="30"/></control>
 </groupcontrols></control>
</groupcontrols></control>
<control name="Master Component" id="A" isMasterComponent="true" masterid="M"><data><label navigateTo="P2"/></data><transform x="40" y="300" width="1" height="1"/><masterControls>
 <control name="Button" id="mine" masterchildid="k1"><data><label>Go</label></data><transform x="40" y="300" width="80" height="30"/></control>
</masterControls></control>
</controls></page><page id="P2" name="Two">)"_qs
    + kStyle + uR"(<controls/></page></pages><masterComponents>
<control name="Master Component" id="M" isMasterComponent="true"><data><label/></data><transform x="0" y="0" width="80" height="60"/><notes name="Card"/><masterControls>
 <control name="Button" id="mb" masterchildid="k1"><data><label>Go</label></data><transform x="0" y="0" width="80" height="30" xgroup="0" ygroup="0"/></control>
 <control name="Label" id="ml" masterchildid="k2"><data><label>Card</label></data><transform x="10" y="40" width="60" height="20" xgroup="10" ygroup="40"/></control>
</masterControls></control></masterComponents></wfcontent>)"_qs;

class PageBuild : public ViewFixture { };

TEST_F(PageBuild, ShowsEveryKnownControlInElementOrderAndKeepsUnknownKinds)
{
    QList<UIComponent*> announced;
    document = parseNode(kDocument);
    WFControlModel::instance().setDocument(document, {}, {});
    // The page is put together by hand here so that the listener is connected before
    // setDataProvider, which creates the views and announces them as it goes.
    auto* page = new Page;
    pages.append(page);
    scene.addItem(page);
    QObject::connect(page, &Page::pageChildrenCreated, [&](UIComponent* view) { announced.append(view); });
    page->setDataProvider(document.firstElement(u"pages").firstElement());

    EXPECT_EQ(page->id(), u"P1");
    EXPECT_EQ(elementIds(page->xmlControls()), (QStringList{u"b1"_qs, u"u1"_qs, u"g1"_qs, u"A"_qs}));
    // Element and view indices part ways at u1: g1 is the third element but the second view. An
    // index into one list cannot be used unchanged in the other.
    EXPECT_EQ(
        idsOf(ViewItems::controlChildren(page->uiControlsContainer())), (QStringList{u"b1"_qs, u"g1"_qs, u"A"_qs}));
    // One announcement comes for each of the four elements directly on the page, with null for u1.
    // The members inside g1 and A are not announced here.
    ASSERT_EQ(announced.size(), 4);
    EXPECT_EQ(announced.count(nullptr), 1);

    auto* group = qobject_cast<WFGroupControl*>(page->getChildByID(u"g1"_qs));
    ASSERT_TRUE(group);
    EXPECT_EQ(idsOf(group->getGroupChildren()), (QStringList{u"l1"_qs, u"g2"_qs}));
    EXPECT_EQ(elementIds(group->xmlControls()), (QStringList{u"l1"_qs, u"u2"_qs, u"g2"_qs}));
    // The group fits its children; the nested one stands at its offset, its children at theirs.
    EXPECT_EQ(group->pos(), QPointF(100, 100));
    // The label starts at (100, 100) and b3 ends at (300, 200), hence 200 by 100. The nested group
    // starts at 150, so its offset is 50, and b3 lies another 50 to the right: 100 + 50 + 50 =
    // 200.
    EXPECT_EQ(QSizeF(group->width(), group->height()), QSizeF(200, 100));
    EXPECT_EQ(page->getChildByID(u"b3"_qs)->scenePos(), QPointF(200, 170));
    EXPECT_EQ(transform(ViewItems::elementOf(page->getChildByID(u"g2"_qs)), u"xgroup"), u"50");
    // The document puts this key on a label outside a master, where building the page has to drop
    // it.
    EXPECT_EQ(ViewItems::elementOf(page->getChildByID(u"l1"_qs)).attribute(u"masterchildid"), QString());
}

TEST_F(PageBuild, ExpandsAMasterInstanceFromItsSourceKeepingItsOwnParts)
{
    Page* page = open(kDocument);
    auto* instance = qobject_cast<MasterComponent*>(page->getChildByID(u"A"_qs));
    ASSERT_TRUE(instance);
    const XmlNode element = instance->xmlData();
    EXPECT_EQ(element.parent(), page->xmlControls());
    EXPECT_EQ(element.attribute(u"masterid"), u"M");
    // The action belongs to the instance and survives the expansion, while the notes, which the
    // instance lacks, come from the source.
    EXPECT_EQ(element.firstElement(u"data").firstElement().attribute(u"navigateTo"), u"P2");
    EXPECT_EQ(element.firstElement(u"notes").attribute(u"name"), u"Card");
    // The member that matches the instance's own keeps its id; the new one comes with the source's.
    EXPECT_EQ(idsOf(instance->getGroupChildren()), (QStringList{u"mine"_qs, u"ml"_qs}));
    // The source's offset (10, 40) is added to the instance's own place at (40, 300).
    EXPECT_EQ(page->getChildByID(u"ml"_qs)->scenePos(), QPointF(50, 340));
    EXPECT_EQ(ViewItems::elementOf(page->getChildByID(u"ml"_qs)).attribute(u"masterchildid"), u"k2");
    EXPECT_EQ(instance->pos(), QPointF(40, 300));
}

TEST_F(PageBuild, AnInstanceWithoutItsSourceGetsNoViewAndStays)
{
    // The document has no master list, so the masterid leads nowhere. The element has to stay all
    // the same, or opening the page would lose part of the document.
    Page* page = open(buttonsScreen(1,
        u"<control name=\"Master Component\" id=\"X\" isMasterComponent=\"true\" masterid=\"gone\"><masterControls/>"
        "</control>"_qs));
    EXPECT_EQ(elementIds(page->xmlControls()), (QStringList{u"b0"_qs, u"X"_qs}));
    EXPECT_EQ(page->getChildByID(u"X"_qs), nullptr);
}

TEST_F(PageBuild, MatchesMemberIdsThroughContainersAndPanes)
{
    const XmlNode instance = parseNode(uR"(<control id="I"><masterControls>
        <control id="c1" masterchildid="kc" isContainer="true"><components><control id="n1" masterchildid="kn"/></components></control>
        <control id="t1" masterchildid="kt" isContainer="true" isList="true"><components>
          <container masterchildid="kp"><control id="p1" masterchildid="kq"/></container></components></control>
        </masterControls></control>)"_qs);
    const XmlNode rebuilt = parseNode(uR"(<control id="I"><masterControls>
        <control id="s1" masterchildid="kc" isContainer="true"><components><control id="s2" masterchildid="kn"/>
          <control id="s3" masterchildid="knew"/></components></control>
        <control id="s4" masterchildid="kt" isContainer="true" isList="true"><components>
          <container masterchildid="kp"><control id="s5" masterchildid="kq"/></container></components></control>
        </masterControls></control>)"_qs);
    // The ids go from the second tree into the first, paired by masterchildid: s1 becomes c1 and
    // s2 becomes n1, while s3 keeps its id because its key has no partner. The pane with the key
    // kp leads on to p1 but has no id of its own, and must not gain an empty one.
    MasterLinks::matchMemberIds(rebuilt, instance);
    QStringList ids;
    for (const XmlNode& node : rebuilt.descendants(u"control"))
        ids << node.attribute(u"id");
    EXPECT_EQ(ids, (QStringList{u"c1"_qs, u"n1"_qs, u"s3"_qs, u"t1"_qs, u"p1"_qs}));
    EXPECT_FALSE(rebuilt.descendants(u"container").first().hasAttribute(u"id"));
}

TEST_F(PageBuild, CreateControlPutsANewElementAtItsIndexAndItsViewAtTheSamePlace)
{
    Page* page = open(buttonsScreen(5));
    // The zero width and the empty height are two forms of a missing size, and both end up as 12.
    // The id is left out to have one assigned. The label text differs from the kind, which shows
    // that the note's name comes from the kind.
    const XmlNode added = parseNode(
        u"<control name=\"Label\"><data><label>new</label></data><transform x=\"5\" y=\"5\" width=\"0\" height=\"\"/></control>"_qs);
    UIComponent* view = page->createControl(added, true, 2);
    ASSERT_TRUE(view);
    EXPECT_EQ(added.elementIndex(), 2);
    // The same index fits both lists only because each of the five buttons has a view.
    EXPECT_EQ(page->uiControlsContainer()->childIndex(view), 2);
    EXPECT_FALSE(added.attribute(u"id").isEmpty());
    EXPECT_EQ(transform(added, u"width"), u"12");
    EXPECT_EQ(transform(added, u"height"), u"12");
    EXPECT_EQ(added.firstElement(u"notes").attribute(u"name"), u"Label");
}

TEST_F(PageBuild, RebuildsInstancesFromAChangedSource)
{
    Page* page = open(kDocument);
    // The node is a handle into the shared model, so the steps below change the very source from
    // which updateMasterChildren rebuilds: k1 goes, k2 stays and k3 is new.
    XmlNode source = WFControlModel::instance().xmlMasterComponents.firstElement();
    source.firstElement(u"masterControls").firstElement().detach();
    source.firstElement(u"masterControls")
        .appendChild(parseNode(
            u"<control name=\"Button\" id=\"nb\" masterchildid=\"k3\"><data><label>New</label></data>"
            "<transform x=\"0\" y=\"70\" width=\"50\" height=\"20\" xgroup=\"0\" ygroup=\"70\"/></control>"_qs));
    page->updateMasterChildren(u"M"_qs);

    // Looked up after the rebuild, so that the test does not rely on a view from before it.
    auto* instance = qobject_cast<MasterComponent*>(page->getChildByID(u"A"_qs));
    ASSERT_TRUE(instance);
    EXPECT_EQ(idsOf(instance->getGroupChildren()), (QStringList{u"ml"_qs, u"nb"_qs}));
    EXPECT_EQ(instance->xmlData().firstElement(u"data").firstElement().attribute(u"navigateTo"), u"P2");
    // Offsets still count from the old top at 300. With the first button gone, ml at 300 + 40 is
    // the topmost member, so the instance now starts at 340, and nb stands at 300 + 70 = 370.
    EXPECT_EQ(transform(instance->xmlData(), u"y"), u"340");
    EXPECT_EQ(page->getChildByID(u"nb"_qs)->scenePos(), QPointF(40, 370));
    // This member was paired with the source through k1, so it goes when that key does.
    EXPECT_EQ(page->getChildByID(u"mine"_qs), nullptr);
}

TEST_F(PageBuild, CuttingAnInstanceLooseLeavesPlainControlsInItsPlace)
{
    Page* page = open(kDocument);
    page->deLinkMasterChildren(u"M"_qs);
    EXPECT_EQ(page->getChildByID(u"A"_qs), nullptr);
    // The two members take the place of A at the end of the list, in their own order.
    EXPECT_EQ(elementIds(page->xmlControls()), (QStringList{u"b1"_qs, u"u1"_qs, u"g1"_qs, u"mine"_qs, u"ml"_qs}));
    const XmlNode label = ViewItems::elementOf(page->getChildByID(u"ml"_qs));
    // Without the key the label is no longer tied to a source member. Its offset of 10 turns into
    // the page position 40 + 10 = 50, so it does not move on the screen.
    EXPECT_FALSE(label.hasAttribute(u"masterchildid"));
    EXPECT_EQ(page->getChildByID(u"ml"_qs)->scenePos(), QPointF(50, 340));
    EXPECT_EQ(transform(label, u"x"), u"50");
}

} // namespace
