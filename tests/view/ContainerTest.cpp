/*
 * Checks how a page handles controls nested in a tabbed container, using a small container class
 * registered as a control kind of its own. Each pane has its own element list in the XML, but the
 * views of both panes share one holder, pane after pane. A view's index in the holder follows from
 * where its element stands in the XML, so adding, deleting, layering and ungrouping must keep the
 * two orders in step. The tests therefore compare element ids per pane with the order of views in
 * the holder.
 */
#include "ViewFixture.h"

#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"
#include "view/WFGroupControl.h"

namespace {

/// A tabbed container reduced to what the screen view uses: nested views in one holder, pane after pane.
class PaneHolder : public WFBase, public IContainerControl {
public:
    PaneHolder()
        : holder(new UIComponent(this))
    {
    }

    // The pane must already exist in the XML, as it is looked up by index. The view's position is
    // not passed in but worked out from its element.
    void addComponent(UIComponent* view, int pane, bool isOperation, int) override
    {
        XmlNode element = ViewItems::elementOf(view);
        // A new control still needs its element placed in the pane; when a document is being
        // loaded the element is already there. This has to come before displayIndexFor, which
        // works from the element's place: a control appended to pane 0 after a0 to a2 gets index
        // 3, ahead of the second pane's views.
        if (isOperation)
            XmlNode(xmlData().firstElement(u"components").elements().at(pane)).appendChild(element);
        element.setAttribute(u"parentID"_qs, id());
        holder->addChildAt(view, ViewItems::displayIndexFor(holder, element));
    }
    bool deleteControl(const QString& id) override
    {
        UIComponent* view = getChildByID(id);
        if (!view)
            return false;
        // The element is reached through the view, so it is detached while the view still exists.
        // An unknown id has already returned false with nothing changed.
        ViewItems::elementOf(view).detach();
        holder->removeChild(view);
        delete view;
        return true;
    }
    // Looks at the holder's views in order and, for a group, also at the controls inside it, so a
    // grouped control is found by its own id. Returns null if there is no match.
    UIComponent* getChildByID(const QString& id) const override
    {
        for (UIComponent* view : ViewItems::controlChildren(holder)) {
            if (view->id() == id)
                return view;
            if (auto* group = qobject_cast<WFGroupControl*>(view)) {
                if (UIComponent* found = group->getChildByID(id))
                    return found;
            }
        }
        return nullptr;
    }
    QList<UIComponent*> getAllObjects() const override { return ViewItems::controlChildren(holder); }
    void setEventsIcon(bool) override { }
    void resetStates() override { }
    double gapLeft() const override { return 0; }
    double gapTop() const override { return 0; }

    UIComponent* holder;
};

// Kept at namespace scope so that the entry outlives the tests that register it. Each call of
// create makes a new container for the caller.
const ControlKind kPaneHolder[] = {{.className = "PaneHolder", .create = []() -> WFBase* { return new PaneHolder; }}};

// The parent id is fixed to tc, so these buttons fit only the container that openTabs() builds.
QString nested(const QString& id)
{
    return u"<control name=\"Button\" id=\""_qs + id
        + u"\" isInnerComponent=\"true\" parentID=\"tc\"><transform x=\"0\" y=\"0\" width=\"40\" height=\"20\"/></control>"_qs;
}

class Containers : public ViewFixture {
protected:
    // Registering in the constructor makes the kind known before a test opens its document. The
    // name given here has to match the name attribute of the control in openTabs().
    Containers() { registerTestKind(kPaneHolder, u"Pane Holder"_qs, u"test.PaneHolder"_qs); }

    /// A container whose first pane is shown, holding a0 to a2, and whose second holds c0 to c2.
    PaneHolder* openTabs()
    {
        Page* page = open(buttonsScreen(1,
            u"<control name=\"Pane Holder\" id=\"tc\" isContainer=\"true\" isList=\"true\"><transform x=\"0\" y=\"0\" "
            "width=\"300\" height=\"200\"/><advancedproperties selectedIndex=\"0\"/><components><container>"_qs
                + nested(u"a0"_qs) + nested(u"a1"_qs) + nested(u"a2"_qs) + u"</container><container>"_qs
                + nested(u"c0"_qs) + nested(u"c1"_qs) + nested(u"c2"_qs) + u"</container></components></control>"_qs));
        screen = page;
        // PaneHolder does not declare Q_OBJECT, so qobject_cast cannot be used to reach it.
        auto* tabs = dynamic_cast<PaneHolder*>(page->getChildByID(u"tc"_qs));
        const XmlNode panes = tabs->xmlData().firstElement(u"components");
        // Creates the views for both panes, including the one not selected, and in pane order. The
        // elements already stand in the document, hence isOperation false: only their views are
        // missing.
        for (int pane = 0; pane < 2; ++pane) {
            for (const XmlNode& element : panes.elements().at(pane).elements())
                page->createInnerControl(element, {.containerID = u"tc"_qs, .index = pane, .isOperation = false});
        }
        return tabs;
    }

    Page* screen = nullptr;
};

TEST_F(Containers, LayeringInAPaneMovesWithinThatPaneWhicheverPaneIsShown)
{
    PaneHolder* tabs = openTabs();
    ASSERT_EQ(idsOf(ViewItems::controlChildren(tabs->holder)).size(), 6);
    // Layer 0 counts within the control's own pane. c2 moves from third to first in the second
    // pane, which is index 3 in the shared holder, behind a0 to a2, and not index 0. The selected
    // pane is the other one, so the result must not depend on what is shown.
    screen->updateControlLayering(0, screen->getChildByID(u"c2"_qs));
    const XmlNode panes = tabs->xmlData().firstElement(u"components");
    EXPECT_EQ(elementIds(panes.elements().at(0)), (QStringList{u"a0"_qs, u"a1"_qs, u"a2"_qs}));
    EXPECT_EQ(elementIds(panes.elements().at(1)), (QStringList{u"c2"_qs, u"c0"_qs, u"c1"_qs}));
    EXPECT_EQ(idsOf(ViewItems::controlChildren(tabs->holder)),
        (QStringList{u"a0"_qs, u"a1"_qs, u"a2"_qs, u"c2"_qs, u"c0"_qs, u"c1"_qs}));
}

TEST_F(Containers, NestedControlsAreFoundAndDeletedThroughTheirContainer)
{
    PaneHolder* tabs = openTabs();
    // The page finds the nested control by id although its parent item is the container's holder
    // and not the page.
    EXPECT_EQ(screen->getChildByID(u"c1"_qs)->parentItem(), tabs->holder);
    screen->deleteControl(u"c1"_qs, true);
    EXPECT_EQ(screen->getChildByID(u"c1"_qs), nullptr);
    EXPECT_EQ(
        elementIds(tabs->xmlData().firstElement(u"components").elements().at(1)), (QStringList{u"c0"_qs, u"c2"_qs}));
    // With isOperation true the element, which belongs to no pane yet, is also appended to pane 0.
    // Its view must land at index 3, between a2 and c0, and not at the end of the holder.
    UIComponent* added = screen->createInnerControl(
        parseNode(nested(u"n"_qs)), {.containerID = u"tc"_qs, .index = 0, .isOperation = true});
    ASSERT_TRUE(added);
    EXPECT_EQ(elementIds(tabs->xmlData().firstElement(u"components").elements().at(0)),
        (QStringList{u"a0"_qs, u"a1"_qs, u"a2"_qs, u"n"_qs}));
    EXPECT_EQ(tabs->holder->childIndex(added), 3);
}

/// A group standing in the second pane, b0 and b1 inside; the pane's element names it, with no index of its own.
const QString kGroupInPane
    = u"<control name=\"Group\" id=\"g\" isGroup=\"true\" isInnerComponent=\"true\" "
      "parentID=\"tc\"><transform x=\"30\" y=\"40\" width=\"100\" height=\"20\"/>"
      "<groupcontrols>"
      "<control name=\"Button\" id=\"b0\"><transform x=\"30\" y=\"40\" xgroup=\"0\" ygroup=\"0\" "
      "width=\"40\" height=\"20\"/></control>"
      "<control name=\"Button\" id=\"b1\"><transform x=\"90\" y=\"40\" xgroup=\"60\" ygroup=\"0\" "
      "width=\"40\" height=\"20\"/></control>"
      "</groupcontrols></control>"_qs;

TEST_F(Containers, AGroupInAPaneIsBuiltThereAndUngroupsIntoThatPane)
{
    PaneHolder* tabs = openTabs();
    XmlNode pane = tabs->xmlData().firstElement(u"components").elements().at(1);
    const XmlNode element = parseNode(kGroupInPane);
    // The element is put in the pane by hand, between c0 and c1, so the control is then created
    // with isOperation false. With three views from the first pane and c0 before it, the group's
    // view belongs at index 4.
    pane.insertBefore(element, pane.elements().at(1));
    UIComponent* view
        = screen->createInnerControl(element, {.containerID = u"tc"_qs, .index = 1, .isOperation = false});
    auto* group = qobject_cast<WFGroupControl*>(view);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->parentItem(), tabs->holder);
    EXPECT_EQ(tabs->holder->childIndex(group), 4);
    ASSERT_TRUE(screen->getChildByID(u"b1"_qs));
    EXPECT_EQ(screen->getChildByID(u"b1"_qs)->parentItem(), group);

    group->unGroup();
    // Carries out pending deferred deletions now, as no event loop runs here to do it. The group
    // pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->getChildByID(u"g"_qs), nullptr);
    // The members take the group's former place in their own order, between c0 and c1, and the
    // other pane is untouched.
    EXPECT_EQ(elementIds(pane), (QStringList{u"c0"_qs, u"b0"_qs, u"b1"_qs, u"c1"_qs, u"c2"_qs}));
    EXPECT_EQ(elementIds(tabs->xmlData().firstElement(u"components").elements().at(0)),
        (QStringList{u"a0"_qs, u"a1"_qs, u"a2"_qs}));
    UIComponent* b1 = screen->getChildByID(u"b1"_qs);
    ASSERT_TRUE(b1);
    EXPECT_EQ(b1->parentItem(), tabs->holder);
    // b1 had no parentID while it was inside the group; ungrouping has to give it the container's
    // id.
    EXPECT_EQ(ViewItems::elementOf(b1).attribute(u"parentID"), u"tc");
    // b1 keeps its position in the container, which is the group's x of 30 plus its offset of 60
    // inside the group, and does not fall back to the offset alone.
    EXPECT_EQ(ViewItems::elementOf(b1).firstElement(u"transform").attribute(u"x"), u"90");
    EXPECT_EQ(idsOf(ViewItems::controlChildren(tabs->holder)),
        (QStringList{u"a0"_qs, u"a1"_qs, u"a2"_qs, u"c0"_qs, u"b0"_qs, u"b1"_qs, u"c1"_qs, u"c2"_qs}));
}

} // namespace
