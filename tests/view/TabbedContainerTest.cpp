/*
 * Checks containers whose pages are XML `container` elements while the views of all pages lie
 * together in one flat holder. `listChildIndex` on each control's element says which page it
 * belongs to, and the selected index decides which views are visible. The tests therefore follow
 * three things through selecting, inserting, removing and adding: the elements, the order of the
 * views and their visibility. A bare `WFListContainerBase` stands for the general case, and the
 * shipped Tabs Bar adds a strip that shifts the body.
 */
#include "ViewFixture.h"

#include "controls/containers/TabNavigator.h"
#include "controls/containers/WFListContainerBase.h"

namespace {

// Creates the base class itself, so that page handling is tested without a strip: its body starts
// at the control's own corner.
const ControlKind kTabs[] = {
    {.className = "TestTabs", .create = []() -> WFBase* { return new WFListContainerBase; }},
};

// Places the button at 5, 6 within the body of its page, which the expected scene positions build
// on.
QString nested(const QString& id)
{
    return u"<control name=\"Button\" id=\""_qs + id
        + u"\"><transform x=\"5\" y=\"6\" width=\"40\" height=\"20\"/></control>"_qs;
}

class TabbedContainers : public ViewFixture {
protected:
    // The base constructor has run by now and set up the default properties, to which this adds an
    // entry. The kind must be known before a document using it is opened.
    TabbedContainers() { registerTestKind(kTabs, u"Test Tabs"_qs, u"test.TestTabs"_qs); }

    /// Pages holding a0 a1, nothing, and c0; page 2 selected.
    WFListContainerBase* openTabs()
    {
        // The labels and the `container` elements match one to one. Page 1 is left empty, so that
        // selecting it can be told from showing a neighbour.
        page = open(buttonsScreen(0,
            u"<control name=\"Test Tabs\" id=\"t\" isList=\"true\"><data><label>One</label><label>Two</label>"
            "<label>Three</label></data><transform x=\"100\" y=\"50\" width=\"300\" height=\"200\"/>"
            "<advancedproperties selectedIndex=\"2\"/><components><container name=\"One\">"_qs
                + nested(u"a0"_qs) + nested(u"a1"_qs)
                + u"</container><container name=\"Two\"/><container name=\"Three\">"_qs + nested(u"c0"_qs)
                + u"</container></components></control>"_qs));
        return dynamic_cast<WFListContainerBase*>(page->getChildByID(u"t"_qs));
    }

    QStringList visible(WFListContainerBase* tabs) const
    {
        QStringList ids;
        // `getAllObjects()` also gives the controls on hidden pages, so visibility is asked of
        // each view.
        for (UIComponent* view : tabs->getAllObjects()) {
            if (view->isVisible())
                ids << view->id();
        }
        return ids;
    }

    Page* page = nullptr;
};

TEST_F(TabbedContainers, PagesAreNamedAfterTheItemsWhenTheElementHasNone)
{
    page = open(buttonsScreen(0,
        u"<control name=\"Test Tabs\" id=\"t\" isList=\"true\"><data><label>First Tab</label><label>A &amp; "
        "\"B\"</label></data><transform x=\"0\" y=\"0\" width=\"300\" height=\"200\"/></control>"_qs));
    auto* tabs = dynamic_cast<WFListContainerBase*>(page->getChildByID(u"t"_qs));
    ASSERT_TRUE(tabs);
    // The document had no `components` element; building the view has written one with a page for
    // each label.
    const XmlNode components = tabs->xmlData().firstElement(u"components");
    ASSERT_EQ(components.elements().size(), 2);
    EXPECT_EQ(components.elements().at(0).attribute(u"name"), u"First Tab");
    // The name is the label's plain text. The ampersand and the quotes must neither be cut nor be
    // escaped twice on their way into the attribute.
    EXPECT_EQ(components.elements().at(1).attribute(u"name"), u"A & \"B\"");
    EXPECT_EQ(tabs->xmlData().attribute(u"isContainer"), u"true");
}

TEST_F(TabbedContainers, OnlyTheSelectedPageShowsThroughSelectionsAndPageChanges)
{
    WFListContainerBase* tabs = openTabs();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(idsOf(tabs->getAllObjects()), (QStringList{u"a0"_qs, u"a1"_qs, u"c0"_qs}));
    EXPECT_EQ(visible(tabs), QStringList{u"c0"_qs});
    // The container's 100 plus the button's 5. Vertically it is 50 + 6, as this kind has no strip.
    EXPECT_EQ(transform(ViewItems::elementOf(page->getChildByID(u"c0"_qs)), u"actualX"), u"105");
    EXPECT_EQ(page->getChildByID(u"c0"_qs)->scenePos(), QPointF(105, 56));

    tabs->setSelectedIndex(0);
    EXPECT_EQ(visible(tabs), (QStringList{u"a0"_qs, u"a1"_qs}));
    // An index of -1 selects no page and hides them all.
    tabs->setSelectedIndex(-1);
    EXPECT_TRUE(visible(tabs).isEmpty());
    tabs->setSelectedIndex(0);

    // A stored page inserted at the selection: it alone shows, never two pages at once.
    XmlNode copy = parseNode(u"<container name=\"New\">"_qs + nested(u"n0"_qs) + u"</container>"_qs);
    // The selected index stays 0 but now means the new page. The page with a0 and a1 moves to 1
    // and has to be hidden.
    tabs->addContainerItemAt(copy, 0);
    EXPECT_EQ(visible(tabs), QStringList{u"n0"_qs});
    tabs->setSelectedIndex(1);
    EXPECT_EQ(visible(tabs), (QStringList{u"a0"_qs, u"a1"_qs}));
    // The flat holder keeps the views in page order, so n0 comes first although it was added last.
    EXPECT_EQ(
        idsOf(ViewItems::controlChildren(tabs->uiComponents())), (QStringList{u"n0"_qs, u"a0"_qs, u"a1"_qs, u"c0"_qs}));
    // An insertion in front moves c0's page from 2 to 3, and the index stored on its element must
    // follow.
    EXPECT_EQ(ViewItems::elementOf(page->getChildByID(u"c0"_qs)).attribute(u"listChildIndex"), u"3");

    // Removing the shown page: whatever now stands at the selection shows, nothing else.
    tabs->removeContainerItemAt(1);
    // Page 1 held a0 and a1, and their views go with it. The empty page Two moves up to the
    // selected index 1, so nothing shows.
    EXPECT_EQ(page->getChildByID(u"a0"_qs), nullptr);
    EXPECT_TRUE(visible(tabs).isEmpty());
    tabs->setSelectedIndex(0);
    EXPECT_EQ(visible(tabs), QStringList{u"n0"_qs});
    EXPECT_EQ(ViewItems::elementOf(page->getChildByID(u"c0"_qs)).attribute(u"listChildIndex"), u"2");
}

TEST_F(TabbedContainers, AnAddWithoutAPageGoesToTheSelectedOneAtItsPlace)
{
    WFListContainerBase* tabs = openTabs();
    tabs->setSelectedIndex(0);
    // An `index` of -1 leaves the choice of page to the current selection, here page 0. `position`
    // is the place within that page, so m goes between a0 and a1.
    UIComponent* added = page->createInnerControl(
        parseNode(nested(u"m"_qs)), {.containerID = u"t"_qs, .index = -1, .isOperation = true, .position = 1});
    ASSERT_TRUE(added);
    EXPECT_EQ(elementIds(tabs->xmlData().firstElement(u"components").elements().at(0)),
        (QStringList{u"a0"_qs, u"m"_qs, u"a1"_qs}));
    // The page actually chosen is stored on the element, not the -1 that was passed in.
    EXPECT_EQ(ViewItems::elementOf(added).attribute(u"listChildIndex"), u"0");
    EXPECT_TRUE(added->isVisible());
    EXPECT_EQ(tabs->uiComponents()->childIndex(added), 1);

    // Without a `position` the control goes to page 2, which is not selected, so its view is made
    // but stays hidden.
    UIComponent* hidden = page->createInnerControl(
        parseNode(nested(u"h"_qs)), {.containerID = u"t"_qs, .index = 2, .isOperation = true});
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(ViewItems::elementOf(hidden).attribute(u"listChildIndex"), u"2");
}

TEST_F(TabbedContainers, ATabsBarsBodyStartsUnderItsStripAndPagePositionsFollowTheStrip)
{
    page = open(buttonsScreen(0,
        u"<control name=\"Tabs Bar\" id=\"t\" isList=\"true\"><data><label>One</label><label>Two</label></data>"
        "<transform x=\"100\" y=\"50\" width=\"300\" height=\"200\"/><advancedproperties selectedIndex=\"1\" "
        "tabPosition=\"top\"/><components><container name=\"One\"/><container name=\"Two\">"_qs
            + nested(u"c0"_qs) + u"</container></components></control>"_qs));
    auto* tabs = dynamic_cast<WFTabNavigator*>(page->getChildByID(u"t"_qs));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->gapTop(), 25);
    UIComponent* c0 = page->getChildByID(u"c0"_qs);
    ASSERT_TRUE(c0);
    EXPECT_TRUE(c0->isVisible());
    // The strip on top takes 25, so the button stands at 50 + 25 + 6 = 81.
    EXPECT_EQ(transform(ViewItems::elementOf(c0), u"actualY"), u"81");
    EXPECT_EQ(c0->scenePos(), QPointF(105, 81));

    tabs->setWFAdvancedProperty(u"tabPosition"_qs, u"bottom"_qs);
    // The new strip position is worked into the layout during validation, so it has to run before
    // the gap and the places are read.
    tabs->validateNow();
    EXPECT_EQ(tabs->gapTop(), 0);
    EXPECT_EQ(transform(ViewItems::elementOf(c0), u"actualY"), u"56");
    // With the strip below, the place is 50 + 6. Both the number written to the element and the
    // view itself have to move.
    EXPECT_EQ(c0->scenePos(), QPointF(105, 56));
}

} // namespace
