#include "ViewFixture.h"

#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"

namespace {

/// A tabbed container reduced to what the screen view uses: nested views in one holder, pane after pane.
class PaneHolder : public WFBase, public IContainerControl {
public:
    PaneHolder()
        : holder(new UIComponent(this))
    {
    }

    void addComponent(WFBase* view, int pane, bool isOperation) override
    {
        XmlNode element = view->xmlData();
        if (isOperation)
            XmlNode(xmlData().firstElement(u"components").elements().at(pane)).appendChild(element);
        element.setAttribute(u"parentID"_qs, id());
        holder->addChildAt(view, ViewItems::displayIndexFor(holder, element));
    }
    bool deleteControl(const QString& id) override
    {
        WFBase* view = getChildByID(id);
        if (!view)
            return false;
        view->xmlData().detach();
        holder->removeChild(view);
        delete view;
        return true;
    }
    WFBase* getChildByID(const QString& id) const override
    {
        for (UIComponent* view : ViewItems::controlChildren(holder)) {
            if (view->id() == id)
                return qobject_cast<WFBase*>(view);
        }
        return nullptr;
    }
    QList<WFBase*> getAllObjects() const override
    {
        QList<WFBase*> views;
        for (UIComponent* view : ViewItems::controlChildren(holder))
            views.append(qobject_cast<WFBase*>(view));
        return views;
    }
    void setEventsIcon(bool) override { }
    void resetStates() override { }
    double gapLeft() const override { return 0; }
    double gapTop() const override { return 0; }

    UIComponent* holder;
};

const ControlKind kPaneHolder[] = {{.className = "PaneHolder", .create = []() -> WFBase* { return new PaneHolder; }}};

QString nested(const QString& id)
{
    return u"<control name=\"Button\" id=\""_qs + id
        + u"\" isInnerComponent=\"true\" parentID=\"tc\"><transform x=\"0\" y=\"0\" width=\"40\" height=\"20\"/></control>"_qs;
}

class Containers : public ViewFixture {
protected:
    Containers()
    {
        ControlFactory::instance().registerKinds(kPaneHolder);
        XmlNode(WFModel::instance().xmlDefaultProperties)
            .appendChild(
                parseNode(u"<prop name=\"Pane Holder\" source=\"test.PaneHolder\" minwidth=\"10\" minheight=\"10\" "
                          "maxwidth=\"-1\" maxheight=\"-1\"/>"_qs));
    }

    /// A container whose first pane is shown, holding a0 to a2, and whose second holds c0 to c2.
    PaneHolder* openTabs()
    {
        Page* page = open(buttonsScreen(1,
            u"<control name=\"Pane Holder\" id=\"tc\" isContainer=\"true\" isList=\"true\"><transform x=\"0\" y=\"0\" "
            "width=\"300\" height=\"200\"/><advancedproperties selectedIndex=\"0\"/><components><container>"_qs
                + nested(u"a0"_qs) + nested(u"a1"_qs) + nested(u"a2"_qs) + u"</container><container>"_qs
                + nested(u"c0"_qs) + nested(u"c1"_qs) + nested(u"c2"_qs) + u"</container></components></control>"_qs));
        screen = page;
        auto* tabs = dynamic_cast<PaneHolder*>(page->getChildByID(u"tc"_qs));
        const XmlNode panes = tabs->xmlData().firstElement(u"components");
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
    EXPECT_EQ(screen->getChildByID(u"c1"_qs)->parentItem(), tabs->holder);
    screen->deleteControl(u"c1"_qs, true);
    EXPECT_EQ(screen->getChildByID(u"c1"_qs), nullptr);
    EXPECT_EQ(
        elementIds(tabs->xmlData().firstElement(u"components").elements().at(1)), (QStringList{u"c0"_qs, u"c2"_qs}));
    UIComponent* added = screen->createInnerControl(
        parseNode(nested(u"n"_qs)), {.containerID = u"tc"_qs, .index = 0, .isOperation = true});
    ASSERT_TRUE(added);
    EXPECT_EQ(elementIds(tabs->xmlData().firstElement(u"components").elements().at(0)),
        (QStringList{u"a0"_qs, u"a1"_qs, u"a2"_qs, u"n"_qs}));
    EXPECT_EQ(tabs->holder->childIndex(added), 3);
}

} // namespace
