/*
 * Builds containers from page XML and checks that where their headers, tabs, bodies and nested
 * controls stand in the scene agrees with the positions written back into the XML. A test calls
 * showContainer, which parses a page, makes the view through the factory and answers its requests
 * for nested views, then the test changes a property or the selection and calls validateNow before
 * it measures. Expected positions are sums of the container's own x or y, the space its headers or
 * tabs take, and the nested control's offset. The fixture's scene and its list of parsed roots are
 * shared by all containers that one test shows.
 */
#include "ControlFixture.h"

#include "controls/containers/Accordion.h"
#include "controls/containers/TabNavigator.h"
#include "controls/containers/VerticalTabNavigator.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"

#include <functional>

namespace {

/// Answers the container's requests for nested views as the screen view does.
class PaneContainers : public ControlFixture {
protected:
    // Returns the shown container as View, or nullptr when the factory made some other type, so
    // callers assert on the result first. The arguments transform and advanced are pasted in as
    // raw attribute text, items as label text and pages as ready XML. Nothing is escaped here, so
    // a quote, ampersand or angle bracket in an item would change the markup. Pass one page per
    // item, in the same order, since a pane is matched to its label by index.
    template <class View>
    View* showContainer(const QString& kind, const QString& transform, const QString& advanced,
        const QStringList& items, const QStringList& pages)
    {
        QString data;
        QString components;
        for (const QString& item : items)
            data += u"<label>"_qs + item + u"</label>"_qs;
        // An empty string still yields a container element, so a pane without controls keeps its
        // place and the panes after it keep their indexes.
        for (const QString& page : pages)
            components += u"<container name=\"p\">"_qs + page + u"</container>"_qs;
        XmlNode root = parseControl(u"<page><controls><control name=\""_qs + kind
            + u"\" id=\"c\" isList=\"true\">"
              "<data>"_qs
            + data + u"</data><transform "_qs + transform + u"/><text fontSize=\"12\"/><style/><advancedproperties "_qs
            + advanced + u"/><components>"_qs + components + u"</components></control></controls></page>"_qs);
        // The fixture keeps its own handle on the root, because the local one ends with this call
        // while the view goes on using an element inside that tree.
        documents.append(root);
        const XmlNode element = root.firstElement(u"controls").firstElement();
        WFBase* view = ControlFactory::instance().makeView(element);
        auto* container = dynamic_cast<View*>(view);
        // An ASSERT macro returns without a value and so cannot stand in a function that returns a
        // pointer. The failure is recorded here and the null result lets the caller stop the test.
        EXPECT_TRUE(container);
        if (!container)
            return nullptr;
        // The listener is added before the view gets its scene, theme and first validation,
        // because a request sent while nobody listens would leave the pane without its controls.
        // The event carries the nested element and the index of the pane it belongs to.
        view->addEventListener(WFControlEventConstants::EVENT_ADD_INNER_COMPONENT, [this, container](UIEvent& event) {
            const XmlNode nested = event.field(u"xmlComponent"_qs).value<XmlNode>();
            WFBase* inner = ControlFactory::instance().makeView(nested);
            // A failed assertion here leaves the lambda alone: that one control is missing and the
            // test itself runs on.
            ASSERT_TRUE(inner);
            SkinUtil::applyTheme(inner);
            // False goes with an element that already stands in the container's XML. A control
            // that is new to the document is added with true, as the last test does.
            container->addComponent(inner, event.field(u"index"_qs).toInt(), false);
        });
        scene.addItem(view);
        SkinUtil::applyTheme(view);
        view->validateNow();
        // The second pass lays out nested views that were added through the listener during the
        // first.
        view->validateNow();
        return container;
    }

    static QString button(const QString& id, int x, int y)
    {
        return u"<control name=\"Button\" id=\""_qs + id + u"\"><data><label>b</label></data><transform x=\""_qs
            + QString::number(x) + u"\" y=\""_qs + QString::number(y)
            + u"\" width=\"40\" height=\"20\"/><text/><style/><advancedproperties/></control>"_qs;
    }

    // Reads a position from the transform of the nested control's XML, not from the scene, so a
    // test can compare what is stored with what is drawn. The axis is the attribute name, such as
    // actualX. An unknown id gives an empty string, which fails a comparison with a number. The
    // container has to be an IWFControl.
    static QString actual(const UIComponent* container, const QString& id, QStringView axis)
    {
        const auto* control = dynamic_cast<const IWFControl*>(container);
        for (const XmlNode& element : control->xmlData().descendants(u"control")) {
            if (element.attribute(u"id") == id)
                return element.firstElement(u"transform").attribute(axis);
        }
        return {};
    }

    QList<XmlNode> documents;
};

TEST_F(PaneContainers, AnAccordionOpensTheSelectedPaneUnderItsHeader)
{
    const QStringList items{u"One"_qs, u"Two"_qs, u"Three"_qs, u"Four"_qs};
    auto* accordion = showContainer<WFAccordion>(u"Accordion"_qs, u"x=\"100\" y=\"50\" width=\"200\" height=\"240\""_qs,
        u"selectedIndex=\"1\""_qs, items, {QString(), button(u"b1"_qs, 10, 5), button(u"b2"_qs, 10, 5), QString()});
    ASSERT_TRUE(accordion);
    ASSERT_EQ(accordion->rowCount(), 4);
    const double h = accordion->headerHeight();
    // The tables of positions below are worked out for headers of 30, so another height stops the
    // test here instead of failing each row.
    ASSERT_EQ(h, 30);

    // Four headers of 30 take 120 of the 240, which leaves 120 for the body. With pane 1 open,
    // headers 0 and 1 stand at 0 and 30, the body fills 60 to 180, and the other two follow at 180
    // and 210. With -1 no pane is open, so the headers close up and the body's place is below them
    // at 120. Pane 3 gives the same numbers, as its header is the last.
    struct Case {
        int selected;
        QList<double> headers;
        double bodyTop;
    };
    const Case cases[] = {
        {1, {0, 30, 180, 210}, 60},
        {-1, {0, 30, 60, 90}, 120},
        {3, {0, 30, 60, 90}, 120},
    };
    auto* skin = dynamic_cast<WFAccordionSkin*>(accordion->skin());
    ASSERT_TRUE(skin);
    for (const Case& c : cases) {
        accordion->setSelectedIndex(c.selected);
        accordion->validateNow();
        QList<double> headers;
        for (int i = 0; i < accordion->rowCount(); ++i)
            headers.append(accordion->rowAt(i)->y());
        EXPECT_EQ(headers, c.headers) << c.selected;
        EXPECT_EQ(accordion->gapTop(), c.bodyTop) << c.selected;
        EXPECT_EQ(skin->bodyRect(), QRectF(0, c.bodyTop, 200, 120)) << c.selected;
        EXPECT_EQ(accordion->uiComponents()->y(), c.bodyTop) << c.selected;
    }

    // Page positions are where each pane's controls are drawn when it is open, whichever pane shows now.
    EXPECT_EQ(actual(accordion, u"b1"_qs, u"actualY"), u"115");
    // Pane 1 opens below two headers, so b1 is at 50 + 60 + 5 = 115. Pane 2 opens below three, so
    // b2 is at 50 + 90 + 5 = 145, although the selection is -1 or 3 around this point and neither
    // pane is open.
    EXPECT_EQ(actual(accordion, u"b2"_qs, u"actualY"), u"145");
    EXPECT_EQ(actual(accordion, u"b1"_qs, u"actualX"), u"110");
    accordion->setSelectedIndex(2);
    accordion->validateNow();
    // Opening pane 2 has to bring b2 to the scene position that its XML already gave, and hide the
    // controls of the other panes.
    UIComponent* b2 = accordion->getChildByID(u"b2"_qs);
    ASSERT_TRUE(b2);
    EXPECT_TRUE(b2->isVisible());
    EXPECT_FALSE(accordion->getChildByID(u"b1"_qs)->isVisible());
    EXPECT_EQ(b2->scenePos().y(), 145);
}

TEST_F(PaneContainers, AShortAccordionKeepsFiveOfBodyAndItsNaturalHeightCountsTheHeaders)
{
    // The headers alone need 120 of the 100 given, so the body falls back to its minimum of 5.
    // With pane 0 open, the second header then stands at 30 + 5 = 35. The natural height does not
    // depend on the size given: 120 + 4 * 28 = 232.
    auto* accordion = showContainer<WFAccordion>(u"Accordion"_qs,
        u"x=\"0\" y=\"0\" width=\"200\" height=\"100\" isAutoSize=\"false\""_qs, u"selectedIndex=\"0\""_qs,
        {u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs}, {QString(), QString(), QString(), QString()});
    ASSERT_TRUE(accordion);
    auto* skin = dynamic_cast<WFAccordionSkin*>(accordion->skin());
    EXPECT_EQ(skin->bodyRect().height(), 5);
    EXPECT_EQ(accordion->rowAt(1)->y(), 35);
    EXPECT_EQ(accordion->nativeHeight(), 120 + 4 * 28);
    EXPECT_EQ(accordion->nativeWidth(), 150);
}

TEST_F(PaneContainers, TheVerticalNavigatorsBodyAndPagePositionsFollowTheTabSide)
{
    auto* tabs = showContainer<WFVerticalTabNavigator>(u"Vertical TabNavigator"_qs,
        u"x=\"100\" y=\"40\" width=\"300\" height=\"220\""_qs, u"selectedIndex=\"0\" tabPosition=\"left\""_qs,
        {u"First Tab"_qs, u"Second Tab"_qs}, {button(u"b"_qs, 10, 10), QString()});
    ASSERT_TRUE(tabs);
    auto* skin = dynamic_cast<WFVerticalTabNavigatorSkin*>(tabs->skin());
    ASSERT_TRUE(skin);
    // The column is as wide as the tab labels need, which varies with the font, so the expected
    // values are computed from it. The bounds make sure that a body wider than the minimum of 50
    // is left in the 300.
    const double column = tabs->tabsWidth();
    ASSERT_GT(column, 20);
    ASSERT_LT(column, 250);

    struct Case {
        const char* side;
        double gapLeft, stripLeft;
    };
    // The container starts with its tabs on the left, so each row is a real change of side, and
    // the last one shows that going back to the right leaves nothing over from the left. Tabs on
    // the left push the body and the control b right by the column; tabs on the right leave both
    // where they are and put the strip at 300 - column.
    const Case cases[] = {{"right", 0, 300 - column}, {"left", column, 0}, {"right", 0, 300 - column}};
    for (const Case& c : cases) {
        tabs->setWFAdvancedProperty(u"tabPosition"_qs, QString::fromLatin1(c.side));
        tabs->validateNow();
        EXPECT_EQ(tabs->gapLeft(), c.gapLeft) << c.side;
        EXPECT_EQ(skin->rows()->x(), c.stripLeft) << c.side;
        EXPECT_EQ(skin->bodyRect(), QRectF(c.gapLeft, 0, 300 - column, 220)) << c.side;
        EXPECT_EQ(actual(tabs, u"b"_qs, u"actualX"), Numbers::format(100 + c.gapLeft + 10)) << c.side;
        EXPECT_EQ(tabs->getChildByID(u"b"_qs)->scenePos().x(), 100 + c.gapLeft + 10) << c.side;
        // Every tab wears the skin of its side.
        const QString tabSkin = c.side == std::string_view("left") ? u"WFTabNavigatorButtonLeftSkin"_qs
                                                                   : u"WFTabNavigatorButtonRightSkin"_qs;
        for (int i = 0; i < tabs->rowCount(); ++i)
            EXPECT_EQ(tabs->rowAt(i)->skinChange(), tabSkin) << c.side;
    }
    // The stored y is 3 more than the container's 40 and the control's 10 together, while the x
    // above has no such extra.
    EXPECT_EQ(actual(tabs, u"b"_qs, u"actualY"), u"53");

    // Narrower than its tabs, the body keeps 50, and the natural height is at least 200.
    tabs->setWidth(column + 10);
    tabs->validateNow();
    EXPECT_EQ(skin->bodyRect().width(), 50);
    EXPECT_EQ(tabs->nativeHeight(), 200);
    EXPECT_EQ(tabs->nativeWidth(), int(column + 50));
}

TEST_F(PaneContainers, TheTabsBarsTabsWearTheSkinOfTheirPositionAndNarrowAwayFromTheBody)
{
    auto* tabs = showContainer<WFTabNavigator>(u"Tabs Bar"_qs, u"x=\"0\" y=\"0\" width=\"300\" height=\"200\""_qs,
        u"selectedIndex=\"0\" tabPosition=\"top\""_qs, {u"One"_qs, u"Second"_qs}, {QString(), QString()});
    ASSERT_TRUE(tabs);
    const auto skinsOfTabs = [tabs] {
        QStringList names;
        for (int i = 0; i < tabs->rowCount(); ++i) {
            names.append(tabs->rowAt(i)->skinChange());
            EXPECT_TRUE(dynamic_cast<WFTabNavigatorButtonStripSkin*>(tabs->rowAt(i)->skin())) << i;
        }
        return names;
    };
    const QString top = u"WFTabNavigatorButtonTopSkin"_qs;
    const QString bottom = u"WFTabNavigatorButtonBottomSkin"_qs;
    EXPECT_EQ(skinsOfTabs(), QStringList({top, top}));
    // Binding the element again, as an edit of a tab's text does, makes the tabs anew in the same skin.
    tabs->setXmlData(tabs->xmlData());
    tabs->validateNow();
    EXPECT_EQ(skinsOfTabs(), QStringList({top, top}));
    // A tab is its label and 25 wide: 10 before the label, 15 after it, of which the slant takes 13.
    auto* first = dynamic_cast<WFButtonBase*>(tabs->rowAt(0));
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->width(), first->labelDisplay()->measuredWidth() + 25);
    // The tabs stand in their own order, as tall as the strip, whichever is selected.
    EXPECT_EQ(first->height(), 25);
    EXPECT_LT(first->x(), tabs->rowAt(1)->x());

    tabs->setWFAdvancedProperty(u"tabPosition"_qs, u"bottom"_qs);
    tabs->validateNow();
    EXPECT_EQ(skinsOfTabs(), QStringList({bottom, bottom}));
    // With two tabs present, index 2 appends. The new tab has to take the bottom skin although the
    // position was set before it existed.
    tabs->addItemAt(parseControl(u"<label>Third</label>"_qs), 2);
    tabs->validateNow();
    EXPECT_EQ(skinsOfTabs(), QStringList({bottom, bottom, bottom}));
    // A side the strip does not know leaves the tabs as they were.
    tabs->setWFAdvancedProperty(u"tabPosition"_qs, u"left"_qs);
    tabs->validateNow();
    EXPECT_EQ(skinsOfTabs(), QStringList({bottom, bottom, bottom}));

    // A top tab 60 x 24 with corner radius 6 fills (6, 0), (47, 0), (60, 24), (0, 24), (0, 6) and curves back;
    // a bottom tab narrows towards its bottom edge.
    const auto corners = [](const QPainterPath& path) {
        // QPainterPath stores a cubic curve as one CurveToElement and two data elements. Skipping
        // the data elements leaves the move, the line ends and the first control point of each
        // curve, and mid() below cuts the list before the closing curve.
        QList<QPointF> points;
        for (int i = 0; i < path.elementCount(); ++i) {
            if (path.elementAt(i).type != QPainterPath::CurveToDataElement)
                points.append(QPointF(path.elementAt(i)));
        }
        return points;
    };
    const QRectF box(0, 0, 60, 24);
    EXPECT_EQ(corners(WFTabNavigatorButtonStripSkin::outline(box, 6, true)).mid(0, 5),
        QList<QPointF>({{6, 0}, {47, 0}, {60, 24}, {0, 24}, {0, 6}}));
    // The slant is 60 - 13 = 47 again, now on the lower edge, and the rounded corner moves down
    // with it.
    EXPECT_EQ(corners(WFTabNavigatorButtonStripSkin::outline(box, 6, false)).mid(0, 4),
        QList<QPointF>({{0, 0}, {60, 0}, {47, 24}, {6, 24}}));
}

TEST_F(PaneContainers, TheTabsBarsTabsStandAtTheLeftInTheMiddleOrAtTheRightOfTheStrip)
{
    auto* tabs = showContainer<WFTabNavigator>(u"Tabs Bar"_qs, u"x=\"0\" y=\"0\" width=\"400\" height=\"200\""_qs,
        u"selectedIndex=\"0\""_qs, {u"One"_qs, u"Second"_qs}, {QString(), QString()});
    ASSERT_TRUE(tabs);
    // Gives the free space left of the first tab and right of the last, measured in the scene, so
    // it holds wherever the strip's own parent item stands.
    const auto margins = [tabs] {
        const QRectF first = tabs->rowAt(0)->sceneBoundingRect();
        const QRectF last = tabs->rowAt(tabs->rowCount() - 1)->sceneBoundingRect();
        const QRectF strip = tabs->sceneBoundingRect();
        return std::pair(first.left() - strip.left(), strip.right() - last.right());
    };
    const struct {
        const char* position;
        std::function<void(double, double)> check;
    } cases[] = {
        {"center", [](double left, double right) { EXPECT_NEAR(left, right, 1) << "centred"; }},
        {"right", [](double, double right) { EXPECT_NEAR(right, 15, 1) << "15 from the right end"; }},
        {"left", [](double left, double) { EXPECT_NEAR(left, 15, 1) << "15 from the left end"; }},
    };
    for (const auto& c : cases) {
        tabs->setWFAdvancedProperty(u"tabHPosition"_qs, QString::fromLatin1(c.position));
        tabs->validateNow();
        const auto [left, right] = margins();
        // If the tabs filled the strip, both margins would be small and nearly equal, and the
        // centre case would pass without proving anything.
        ASSERT_GT(left + right, 200) << "the tabs leave room in the strip";
        // The checks see two numbers and not the row they belong to, so the trace adds the
        // position to their failure messages.
        SCOPED_TRACE(c.position);
        c.check(left, right);
    }
}

TEST_F(PaneContainers, TabsTappedInPreviewLeaveTheDocumentAsItWas)
{
    for (const QString& kind : {u"Accordion"_qs, u"Vertical TabNavigator"_qs}) {
        auto* container = showContainer<WFListContainerBase>(kind, u"x=\"0\" y=\"0\" width=\"300\" height=\"240\""_qs,
            u"selectedIndex=\"0\""_qs, {u"One"_qs, u"Two"_qs}, {button(u"a"_qs, 5, 5), button(u"b"_qs, 5, 5)});
        ASSERT_TRUE(container);
        // An XmlNode is a handle on a shared tree, so a plain copy would change along with the
        // document. The deep copy stays as it was for the comparison at the end.
        const XmlNode before = container->xmlData().deepCopy();
        container->setMode(WFConstants::STR_APP_STATE_PREVIEW);
        container->setSelectedIndex(1);
        container->validateNow();
        EXPECT_TRUE(container->getChildByID(u"b"_qs)->isVisible()) << qPrintable(kind);
        // Leaving preview drops the selection made there: pane 0 is shown again and the XML equals
        // the copy, including its selectedIndex.
        container->setMode(WFConstants::STR_APP_STATE_NORMAL);
        container->validateNow();
        EXPECT_EQ(container->selectedIndex(), 0) << qPrintable(kind);
        EXPECT_TRUE(container->getChildByID(u"a"_qs)->isVisible()) << qPrintable(kind);
        EXPECT_TRUE(container->xmlData().sameContentAs(before)) << qPrintable(kind);
    }
}

TEST_F(PaneContainers, AControlAddedWithoutAPageGoesIntoTheShownPaneAtItsDrawnPlace)
{
    auto* accordion = showContainer<WFAccordion>(u"Accordion"_qs, u"x=\"100\" y=\"50\" width=\"200\" height=\"240\""_qs,
        u"selectedIndex=\"2\""_qs, {u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs}, {QString(), QString(), QString(), QString()});
    ASSERT_TRUE(accordion);
    XmlNode element = parseControl(button(u"n"_qs, 10, 20));
    WFBase* view = ControlFactory::instance().makeView(element);
    ASSERT_TRUE(view);
    SkinUtil::applyTheme(view);
    // The index -1 names no page, so the control goes to the selected pane, 2. The element's new
    // parent and its listChildIndex show that the XML was changed along with the view.
    accordion->addComponent(view, -1, true);
    accordion->validateNow();
    const XmlNode pane = accordion->xmlData().firstElement(u"components").elements().at(2);
    EXPECT_EQ(element.parent(), pane);
    EXPECT_EQ(element.attribute(u"listChildIndex"), u"2");
    EXPECT_TRUE(view->isVisible());
    // Three headers stand above pane 2, so y is 50 + 90 + 20 = 160 and x is 100 + 10 = 110, the
    // same in the XML and in the scene.
    EXPECT_EQ(actual(accordion, u"n"_qs, u"actualY"), u"160");
    EXPECT_EQ(view->scenePos(), QPointF(110, 160));
}

} // namespace
