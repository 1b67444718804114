/*
 * Checks that the busy overlay blocks input from the moment it is requested, runs its task only
 * after a delay, and drops that task when it is called again or hidden. The tests share one
 * BusyOverlay instance and use the window, the layer and the button below from StageFixture; a
 * click that reaches that button shows that input is free again.
 */
#include "components/BusyOverlay.h"

#include "StageFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

namespace {

using BusyOverlayTest = StageFixture;

TEST_F(BusyOverlayTest, BlocksInputAndStartsItsTaskAfterTheDelay)
{
    BusyOverlay& busy = BusyOverlay::instance();
    QSignalSpy clicks(below, &QPushButton::clicked);
    QElapsedTimer clock;
    // Doubles as the mark for "not run yet", since elapsed() does not return a negative value
    // here.
    qint64 ranAfter = -1;
    // Started before the request, so the measured time cannot come out shorter than the delay for
    // that reason.
    clock.start();
    busy.showProgressBar({}, [&] { ranAfter = clock.elapsed(); });

    ASSERT_NE(busy.view(), nullptr);
    EXPECT_TRUE(busy.view()->isIndicatorVisible());
    EXPECT_FALSE(busy.view()->isMessageVisible());
    tapOn(below);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(ranAfter, -1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return ranAfter >= 0; }, 2000));
    EXPECT_GE(ranAfter, BusyOverlay::TASK_DELAY_MS);
    // Running the task does not close the overlay; whoever showed it has to hide it.
    EXPECT_TRUE(busy.isShown());

    busy.hideProgressBar();
    EXPECT_FALSE(busy.isShown());
    tapOn(below);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(BusyOverlayTest, ANewCallOrHidingCancelsThePendingTask)
{
    BusyOverlay& busy = BusyOverlay::instance();
    int saves = 0;
    busy.showProgressBar(QStringLiteral("Saving..."), [&] { ++saves; });
    busy.showProgressBar(QStringLiteral("Loading..."));
    EXPECT_EQ(busy.view()->message(), QStringLiteral("Loading..."));
    // A call without a message keeps the one already shown.
    busy.showProgressBar();
    EXPECT_EQ(busy.view()->message(), QStringLiteral("Loading..."));

    busy.showProgressBar(QStringLiteral("Saving..."), [&] { ++saves; });
    busy.hideProgressBar();
    QSignalSpy clicks(below, &QPushButton::clicked);
    tapOn(below);
    EXPECT_EQ(clicks.count(), 1);

    bool later = false;
    // Twice the delay, so that either cancelled save would have come due before the count is read.
    QTimer::singleShot(BusyOverlay::TASK_DELAY_MS * 2, [&] { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return later; }, 2000));
    EXPECT_EQ(saves, 0);
}

TEST_F(BusyOverlayTest, AnOverlayMadeAheadBlocksInputWhileItShowsNothing)
{
    BusyOverlay& busy = BusyOverlay::instance();
    QSignalSpy shown(&busy, &BusyOverlay::shownChanged);
    QSignalSpy clicks(below, &QPushButton::clicked);
    ProgressBarView* view = busy.createOverlay();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(busy.isShown());
    EXPECT_FALSE(view->isIndicatorVisible());
    EXPECT_FALSE(view->isMessageVisible());
    // Compares the button's centre as seen through the window with the button drawn alone; even a
    // slight dimming by the overlay would make them differ.
    EXPECT_EQ(window->grab().toImage().pixelColor(below->geometry().center()),
        below->grab().toImage().pixelColor(below->rect().center()))
        << "nothing of it is drawn";
    tapOn(below);
    EXPECT_EQ(clicks.count(), 0);

    busy.hideProgressBar();
    tapOn(below);
    EXPECT_EQ(clicks.count(), 1);
    // One change to shown and one back to hidden; the assertion guards the two reads below.
    ASSERT_EQ(shown.count(), 2);
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    EXPECT_FALSE(shown.at(1).at(0).toBool());
}

TEST_F(BusyOverlayTest, ComesUpAboveTheOpenDialog)
{
    auto* dialog = new QWidget;
    dialog->resize(200, 100);
    layer->addPopup(dialog);
    BusyOverlay::instance().showProgressBar(QStringLiteral("Loading..."));
    EXPECT_EQ(layer->topModal(), BusyOverlay::instance().view());
    EXPECT_EQ(BusyOverlay::instance().view()->geometry(), layer->rect());
}

} // namespace
