/*
 * Checks the vertical scroll bar that lists, tables, text areas, canvases and windows build into
 * themselves: when it exists, what position it shows and how wide it is. barOf() evens out the
 * different ways to reach that bar, so one loop can serve several kinds. It is asked anew after
 * each change, since switching the property off removes the bar and switching it on makes one
 * again.
 */
#include "ControlFixture.h"

#include "controls/containers/ContainerKinds.h"
#include "controls/fields/FieldKinds.h"
#include "controls/lists/WFListBase.h"
#include "controls/scroll/ScrollBarKinds.h"
#include "controls/tables/WFDataGridBase.h"
#include "controls/windows/WFWindowBase.h"

namespace {

/// The shown bar of each kind that keeps one in its skin's scroll bar part.
WFScrollBarBase* barOf(WFBase* view)
{
    // Null means either that the control shows no bar now or that it is of none of these kinds. A
    // check for a missing bar therefore counts only after the same control has been seen with one.
    if (auto* list = dynamic_cast<WFListBase*>(view))
        return qobject_cast<WFScrollBarBase*>(list->scrollBarView());
    if (auto* grid = dynamic_cast<WFDataGridBase*>(view))
        return qobject_cast<WFScrollBarBase*>(grid->scrollBarView());
    if (auto* area = dynamic_cast<WFTextArea*>(view))
        return qobject_cast<WFScrollBarBase*>(area->scrollBarView());
    if (auto* canvas = dynamic_cast<WFContainer*>(view))
        return canvas->scrollBar();
    if (auto* window = dynamic_cast<WFWindowBase*>(view))
        return window->scrollBar();
    return nullptr;
}

} // namespace

using SlotScrollBars = ControlFixture;

TEST_F(SlotScrollBars, ShowTheStoredPositionFollowEditsAndGoWhenSwitchedOff)
{
    for (const char* kind : {"List", "Table/DataGrid", "TextArea"}) {
        SCOPED_TRACE(kind);
        XmlNode page;
        XmlNode element = placedTemplate(QString::fromLatin1(kind), page);
        ASSERT_TRUE(element);
        // This node belongs to element, so the attributes set on it are what show() reads.
        XmlNode advanced = element.firstElement(u"advancedproperties");
        advanced.setAttribute(u"vScrollBar"_qs, u"true"_qs);
        advanced.setAttribute(u"vScrollBarPosition"_qs, u"40"_qs);
        WFBase* view = show(element);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(barOf(view), nullptr);
        EXPECT_EQ(barOf(view)->position(), 40);

        view->setWFAdvancedProperty(u"vScrollBarPosition"_qs, 75);
        view->validateNow();
        EXPECT_EQ(barOf(view)->position(), 75);

        view->setWFAdvancedProperty(u"vScrollBar"_qs, u"false"_qs);
        view->validateNow();
        EXPECT_EQ(barOf(view), nullptr);

        // A bar made again takes the position given while it was off.
        view->setWFAdvancedProperty(u"vScrollBarPosition"_qs, 10);
        view->setWFAdvancedProperty(u"vScrollBar"_qs, u"true"_qs);
        view->validateNow();
        ASSERT_NE(barOf(view), nullptr);
        EXPECT_EQ(barOf(view)->position(), 10);
    }
}

/// A built-in bar is 18 wide, or as wide as a thinner control; what it draws in that width the scroll bar kinds'
/// own tests show.
TEST_F(SlotScrollBars, StayWithinAControlThinnerThanThey)
{
    const QSize sizes[] = {{12, 100}, {6, 6}, {200, 10}, {8, 2000}, {40, 40}};
    for (const char* kind : {"List", "Table/DataGrid", "TextArea", "Canvas", "Window"}) {
        for (const QSize& size : sizes) {
            SCOPED_TRACE(testing::Message() << kind << " " << size.width() << "x" << size.height());
            scene.clear();
            XmlNode page;
            XmlNode element = stretchedTemplate(QString::fromLatin1(kind), page, size);
            // Appended where a template has no advanced properties, so that each kind is asked for
            // its bar.
            element.firstOrAppendElement(u"advancedproperties"_qs).setAttribute(u"vScrollBar"_qs, u"true"_qs);
            WFBase* view = show(element);
            ASSERT_NE(view, nullptr);
            WFScrollBarBase* bar = barOf(view);
            ASSERT_NE(bar, nullptr);
            // QRectF's right() is left plus width, without the pixel that QRect takes off, so a
            // bar flush with the edge gives exactly the control's width.
            const QRectF placed = bar->mapRectToItem(view, QRectF(0, 0, bar->width(), bar->height()));
            EXPECT_GE(placed.left(), 0);
            EXPECT_LE(placed.right(), size.width());
            // A control of 12 x 100 has a bar 12 wide, one of 40 x 40 a bar of 18.
            EXPECT_EQ(bar->width(), std::min(size.width(), 18));
        }
    }
}
