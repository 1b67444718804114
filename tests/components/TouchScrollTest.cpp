/*
 * Drags one and then two simulated fingers up a list and a container, and checks that the content
 * moves by the distance of the drag and not by that distance per finger. The same dragUp() serves
 * both kinds of area, since it reads the result from the vertical scroll bar alone.
 */
#include "base/ManageModel.h"
#include "base/Services.h"
#include "components/AppSkinContainer.h"
#include "components/AppSkinList.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPointingDevice>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Pixels a finger travels in one drag; over 15 steps that makes 10 pixels a step.
constexpr int kTravel = 150;
constexpr int kSteps = 15;
/// How far a finger goes before a touch becomes a drag, with room for rounding.
constexpr int kSlack = 12;

std::unique_ptr<QAbstractScrollArea> makeList()
{
    auto list = std::make_unique<AppSkinList>();
    QStringList labels;
    for (int i = 0; i < 60; ++i)
        labels.append(QStringLiteral("Row %1").arg(i));
    // setModel() does not take ownership, so the model is made a child of the list and goes with
    // it.
    list->setModel(new QStringListModel(labels, list.get()));
    return list;
}

std::unique_ptr<QAbstractScrollArea> makeContainer()
{
    auto container = std::make_unique<AppSkinContainer>(QStringLiteral("VContainer"));
    // 30 rows of 40 pixels make at least 1200 pixels of content, far more than the 300 pixel high
    // area shows.
    for (int i = 0; i < 30; ++i) {
        auto* row = new QLabel(QStringLiteral("Entry %1").arg(i));
        row->setFixedHeight(40);
        container->addChild(row);
    }
    return container;
}

/// Fingers side by side in the area's middle, dragged up together; answers how far the content moved while they
/// were down.
int dragUp(QAbstractScrollArea& area, int fingers)
{
    // Static, so one touch device is registered and shared by all the runs.
    static QPointingDevice* screen = QTest::createTouchDevice();
    QWindow* handle = area.window()->windowHandle();
    const QPoint centre = area.mapTo(area.window(), area.rect().center());
    // A finger starts 75 pixels below the centre and ends 75 above it, which stays inside a 300
    // pixel high area. The second finger is 30 pixels to the right of the first.
    auto finger = [&](int i, int travelled) { return centre + QPoint(30 * i, kTravel / 2 - travelled); };
    const int before = area.verticalScrollBar()->value();
    auto press = QTest::touchEvent(handle, screen);
    for (int i = 0; i < fingers; ++i)
        press.press(i, finger(i, 0), handle);
    // Sends the points of all fingers in one touch event, as a screen reports them.
    press.commit();
    for (int step = 1; step <= kSteps; ++step) {
        auto move = QTest::touchEvent(handle, screen);
        for (int i = 0; i < fingers; ++i)
            move.move(i, finger(i, kTravel * step / kSteps), handle);
        move.commit();
    }
    // Read before the lift, which may set the content gliding.
    const int moved = area.verticalScrollBar()->value() - before;
    auto lift = QTest::touchEvent(handle, screen);
    for (int i = 0; i < fingers; ++i)
        lift.release(i, finger(i, kTravel), handle);
    lift.commit();
    return moved;
}

} // namespace

TEST(TouchScroll, ContentFollowsTheFingersOnceWhateverTheirCount)
{
    Services services;
    ManageModel::instance().appScaleFactor = 1;
    const std::pair<const char*, std::function<std::unique_ptr<QAbstractScrollArea>()>> areas[]
        = {{"list", makeList}, {"container", makeContainer}};
    for (const auto& [name, make] : areas) {
        for (const int fingers : {1, 2}) {
            std::unique_ptr<QAbstractScrollArea> area = make();
            area->resize(240, 300);
            area->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(area.get()));
            // Room for twice the travel, so a drag counted once for each of two fingers would show
            // as about 300 and not be cut off by the end of the range.
            ASSERT_GT(area->verticalScrollBar()->maximum(), 2 * kTravel) << name;
            const int moved = dragUp(*area, fingers);
            EXPECT_LE(moved, kTravel) << name << " with " << fingers << " fingers";
            // The drag threshold may swallow the first pixels, so 138 to 150 passes.
            EXPECT_GE(moved, kTravel - kSlack) << name << " with " << fingers << " fingers";
        }
    }
}
