/*
 * Tests a drop-down partly through direct calls and partly through clicks on its window. The
 * fixture shows one window that holds the drop-down and the overlay layer, and positions are
 * compared in that window's coordinates. Rows have to be set before a selection counts, and the
 * list widget can be reached only while the drop-down is open, so tests fetch it again after each
 * opening. Taps go to the native window, which leaves it to Qt to find the widget under the point.
 */
#include "components/CustomDropDown.h"
#include "base/Services.h"
#include "base/XmlIO.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinList.h"
#include "components/OverlayLayer.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

// Three more rows than the list shows at once, so there is always something to scroll.
const QVariantList kEight = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};

/// A window with the overlay layer and a drop-down of 200 by 40 at (100, 100).
struct DropDownFixture : ::testing::Test {
    void SetUp() override
    {
        // A fresh window for each test also gives a fresh drop-down and layer, since both are
        // created with it as their parent.
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        dropDown = new CustomDropDown(window.get());
        dropDown->setGeometry(100, 100, 200, 40);
        layer = new OverlayLayer(window.get());
        window->show();
        // Taps need windowHandle(), which is null until the widget has a native window, so no test
        // may start before the window is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void tapAt(QPoint pos) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos); }
    void tapButton() { tapAt(dropDown->geometry().center()); }
    /// The window position of a row's centre in the open list.
    QPoint rowCentre(int row) const
    {
        // Works only while the list is open, because list() is null otherwise. The row's rectangle
        // is in viewport coordinates, so it is mapped from the viewport; mapping from the list
        // itself would be off by the border.
        AppSkinList* list = dropDown->list();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        return list->viewport()->mapTo(window.get(), rect.center());
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        // Objects passed to deleteLater() go when control returns to an event loop, which a test
        // body does not run, so their delete events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before the window, so it is destroyed after the window and the widgets in it.
    Services services;
    std::unique_ptr<QWidget> window;
    CustomDropDown* dropDown = nullptr;
    OverlayLayer* layer = nullptr;
};

} // namespace

TEST_F(DropDownFixture, ButtonShowsTheChoiceOrThePrompt)
{
    const QString text = dropDown->button()->text();
    EXPECT_TRUE(text.isEmpty());

    dropDown->setPrompt("Choose Status");
    dropDown->setSelectedIndex(1);
    EXPECT_EQ(dropDown->button()->text(), "Choose Status"); // set before the rows: nothing selected
    dropDown->setDataProvider({"Draft", "Review", "Final"});
    dropDown->setSelectedIndex(1);
    EXPECT_EQ(dropDown->button()->text(), "Review");
    dropDown->setSelectedIndex(-1);
    EXPECT_EQ(dropDown->button()->text(), "Choose Status");

    dropDown->setSelectedIndex(2);
    // A new prompt replaces the text at once, even though row 2, "Final", has just been chosen.
    dropDown->setPrompt("Again");
    EXPECT_EQ(dropDown->button()->text(), "Again");

    // With no label field set, a map row shows the value under its "label" key.
    const QVariantMap small{{"label", "Small"}, {"size", 16}};
    dropDown->setDataProvider({small});
    dropDown->setSelectedIndex(0);
    EXPECT_EQ(dropDown->button()->text(), "Small");

    const XmlNode option = parseXml(QStringLiteral("<option label='Left' data='l'/>")).root;
    dropDown->setLabelField("@label");
    dropDown->setDataProvider({QVariant::fromValue(option)});
    dropDown->setSelectedIndex(0);
    EXPECT_EQ(dropDown->button()->text(), "Left");

    // The function wins over the "@label" field set above. Choosing row 0 again is what reads the
    // text anew: the attribute data='l' becomes "L" instead of "Left".
    dropDown->setLabelFunc([](const QVariant& row) { return row.value<XmlNode>().attribute(u"data").toUpper(); });
    dropDown->setSelectedIndex(0);
    EXPECT_EQ(dropDown->button()->text(), "L");
}

TEST_F(DropDownFixture, ListIsSizedForItsRowsAndOpensUpwardNearTheBottom)
{
    // Up to five rows show whole inside the list's border, with nothing to scroll; more scroll.
    const std::tuple<QVariantList, int, bool> cases[]
        = {{{}, 42, false}, {{"a", "b"}, 82, false}, {{"1", "2", "3", "4", "5"}, 202, false}, {kEight, 202, true}};
    // A row takes 40 pixels and the border 2, so two rows give 2 * 40 + 2 = 82 and five give 202,
    // which is also the limit for eight. No rows still leave the height of one, 42. The top at y =
    // 140 is the button's 100 + 40.
    for (const auto& [rows, height, scrolls] : cases) {
        dropDown->setDataProvider(rows);
        dropDown->setOpen(true);
        ASSERT_NE(dropDown->list(), nullptr);
        EXPECT_EQ(dropDown->list()->height(), height);
        EXPECT_EQ(dropDown->list()->verticalScrollBar()->maximum() > 0, scrolls) << rows.size();
        EXPECT_EQ(dropDown->list()->mapTo(window.get(), QPoint(0, 0)), QPoint(100, 140));
        EXPECT_EQ(dropDown->list()->width(), 200);
        dropDown->setOpen(false);
        EXPECT_EQ(dropDown->list(), nullptr);
    }

    // Opened downward, the list would end at 540 + 82 = 622, beyond the window's height of 600, so
    // it has to go above the button.
    dropDown->move(100, 500);
    dropDown->setDataProvider({"a", "b"});
    dropDown->setOpen(true);
    // The list's bottom edge overlaps the button by one pixel.
    EXPECT_EQ(dropDown->list()->mapTo(window.get(), QPoint(0, 0)).y(), 500 - 81);
    EXPECT_EQ(dropDown->list()->height(), 82);
}

TEST_F(DropDownFixture, ChoosingARowClosesTheListThenAnnouncesIt)
{
    dropDown->setDataProvider(kEight);
    dropDown->setSelectedIndex(0);
    // Both start with values the checks below reject, so the test also fails if the slot does not
    // run.
    bool openDuringSignal = true;
    int indexDuringSignal = -2;
    QSignalSpy selected(dropDown, &CustomDropDown::customDropDownSelected);
    QObject::connect(dropDown, &CustomDropDown::customDropDownSelected, [&] {
        openDuringSignal = dropDown->isOpen();
        indexDuringSignal = dropDown->selectedIndex();
    });

    tapButton();
    ASSERT_TRUE(dropDown->isOpen());
    EXPECT_TRUE(dropDown->button()->isChecked());
    tapAt(rowCentre(2));
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().at(0).toString(), "Three");
    EXPECT_FALSE(openDuringSignal);
    EXPECT_EQ(indexDuringSignal, 2);
    EXPECT_EQ(dropDown->button()->text(), "Three");
    EXPECT_FALSE(dropDown->button()->isChecked());

    // The row already chosen only closes the list.
    tapButton();
    tapAt(rowCentre(2));
    EXPECT_FALSE(dropDown->isOpen());
    EXPECT_EQ(selected.size(), 1);
}

TEST_F(DropDownFixture, AScrollOfTheListIsNotATap)
{
    dropDown->setDataProvider(kEight);
    dropDown->setSelectedIndex(0);
    QSignalSpy selected(dropDown, &CustomDropDown::customDropDownSelected);
    tapButton();
    QWidget* viewport = dropDown->list()->viewport();
    const QPoint start = viewport->mapFrom(window.get(), rowCentre(3));
    // Press, moves and release go straight to the viewport, so they form one gesture. It travels
    // 60 pixels upward in steps of 10, more than a row's height, and ends with a release that must
    // not choose a row.
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    for (int dy = 10; dy <= 60; dy += 10)
        QTest::mouseMove(viewport, start - QPoint(0, dy));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start - QPoint(0, 60));
    EXPECT_GT(dropDown->list()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(dropDown->isOpen());
    EXPECT_EQ(selected.size(), 0);
}

TEST_F(DropDownFixture, ClosesWithoutChoiceOnItsButtonOutsideOrAResize)
{
    dropDown->setDataProvider(kEight);
    QSignalSpy selected(dropDown, &CustomDropDown::customDropDownSelected);

    tapButton();
    ASSERT_TRUE(dropDown->isOpen());
    // The button is itself outside the list, so this tap must close the list without opening it
    // again.
    tapButton();
    settle();
    EXPECT_FALSE(dropDown->isOpen());
    EXPECT_EQ(dropDown->list(), nullptr);

    tapButton();
    // Clear of both the button and the list, which together cover x from 100 to 300 and y from 100
    // to 342.
    tapAt({700, 50});
    settle();
    EXPECT_FALSE(dropDown->isOpen());

    tapButton();
    window->resize(600, 800);
    settle();
    EXPECT_FALSE(dropDown->isOpen());
    EXPECT_EQ(selected.size(), 0);
}

TEST_F(DropDownFixture, ANarrowDropDownAtTheRightEdgeKeepsItsWholeListInTheWindow)
{
    dropDown->setDataProvider({"All", "Controls"});
    // The drop-down ends exactly at the window's right edge, so a list wider than 60 pixels has to
    // shift left to stay inside.
    dropDown->setGeometry(800 - 60, 100, 60, 40);
    dropDown->setOpen(true);
    AppSkinList* list = dropDown->list();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->width(), std::max(60, list->minimumWidth()));
    const QRect inWindow(list->mapTo(window.get(), QPoint(0, 0)), list->size());
    EXPECT_TRUE(window->rect().contains(inWindow)) << inWindow.x() << " " << inWindow.width();
    // Makes sure the case is a real one: with a minimum of 60 or less the list would fit without
    // shifting.
    EXPECT_GT(list->minimumWidth(), 60);
}
