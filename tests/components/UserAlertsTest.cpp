/*
 * Follows toast notices through their life: the texts they show, sliding up into the corner,
 * closing by themselves or by a button, and being replaced. The controller hands out the current
 * toast, or null once it is gone, and tests wait for it to settle before they measure or press.
 * Toasts are deleted while a test runs, so those looked at later are held in a QPointer.
 */
#include "components/UserAlertsController.h"

#include "base/Constants.h"
#include "components/AppSkinButton.h"
#include "components/BusyOverlay.h"

#include "StageFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

namespace {

struct UserAlertsTest : StageFixture {
    // Bound after the StageFixture base is constructed, so its services already exist at this
    // point.
    UserAlertsController& alerts = UserAlertsController::instance();

    // True only when the toast rests exactly on the layer's bottom edge, so it is false during a
    // slide in or out. A null toast counts as not up, which lets callers pass a QPointer that has
    // cleared itself.
    bool isUp(const UserAlerts* toast) const
    {
        return toast && toast->isVisible() && toast->y() == layer->height() - toast->height();
    }
    bool waitUntilUp(const UserAlerts* toast)
    {
        return QTest::qWaitFor([&] { return isUp(toast); }, 3000);
    }
};

TEST_F(UserAlertsTest, ShowsTheTableTextsOrTheKeyOrTheCallersMessage)
{
    // A known key gives title and text; a message from the caller replaces the text but keeps the
    // title. An unknown key stands in for both, so a notice never comes up blank.
    const struct {
        QString key;
        QString message;
        QString title;
        QString shown;
    } cases[] = {
        {"savesuccess", {}, "Success", "File saved successfully"},
        {"serverfailure", "The server is down", "Server failure", "The server is down"},
        {"Share", "Invitation sent", "Share", "Invitation sent"},
        {"noSuchKey", {}, "noSuchKey", "noSuchKey"},
    };
    for (const auto& c : cases) {
        alerts.addNewTip(c.key, c.message);
        ASSERT_NE(alerts.toast(), nullptr);
        EXPECT_EQ(alerts.toast()->title(), c.title) << c.key.toStdString();
        EXPECT_EQ(alerts.toast()->message(), c.shown) << c.key.toStdString();
    }
}

TEST_F(UserAlertsTest, ReplacesTheToastOnScreenAtOnceAndHidesTheBusyOverlay)
{
    alerts.addNewTip(QStringLiteral("savesuccess"));
    QPointer<UserAlerts> first = alerts.toast();
    ASSERT_TRUE(waitUntilUp(first));
    EXPECT_EQ(first->x() + first->width(), layer->width());

    BusyOverlay::instance().showProgressBar(QStringLiteral("Saving..."));
    alerts.addNewTip(QStringLiteral("renamesuccess"));
    EXPECT_FALSE(BusyOverlay::instance().isShown());
    // Whether the old toast is already deleted or only waiting for it, it must be off the screen
    // and out of the layer at once. By the time the second is up, it must be gone.
    EXPECT_TRUE(!first || (first->isHidden() && !layer->holds(first)));
    UserAlerts* second = alerts.toast();
    ASSERT_NE(second, first);
    ASSERT_TRUE(waitUntilUp(second));
    EXPECT_EQ(second->title(), QStringLiteral("File rename"));
    EXPECT_FALSE(first);
}

TEST_F(UserAlertsTest, ClosesTwoSecondsAfterSlidingInWithoutButtonsEvenIfReleasedEarly)
{
    QSignalSpy belowClicks(below, &QPushButton::clicked);
    alerts.addNewTip(QStringLiteral("savesuccess"));
    // A release in the same turn as the request leaves the coming toast alone.
    alerts.releaseShow();
    QPointer<UserAlerts> toast = alerts.toast();
    ASSERT_TRUE(waitUntilUp(toast));
    QElapsedTimer sinceUp;
    sinceUp.start();
    // The toast has no buttons and is not modal, so the button elsewhere in the window still works
    // while it is up.
    tapOn(below);
    EXPECT_EQ(belowClicks.count(), 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !isUp(toast); }, UserAlertsController::AUTO_CLOSE_MS + 1000));
    EXPECT_GE(sinceUp.elapsed(), UserAlertsController::AUTO_CLOSE_MS);
    // Leaving its resting place only begins the slide out; the controller lets go of the toast
    // later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.toast() == nullptr; }, 2000));
}

TEST_F(UserAlertsTest, OptionsStayUntilPressedAndRunTheirCallbackOnce)
{
    int disabled = 0;
    // The first option only counts and never asks for a release, so the press itself must close
    // the toast. The second releases from inside its own callback, which has to work too.
    alerts.addNewTip(QStringLiteral("autoresizesingle"), {},
        {{QStringLiteral("Disable Autosize"), [&] { ++disabled; }},
            {QStringLiteral("Cancel"), [&] { alerts.releaseShow(); }}});
    QPointer<UserAlerts> toast = alerts.toast();
    ASSERT_TRUE(waitUntilUp(toast));
    const QList<AppSkinButton*> buttons = toast->optionButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->x(), 5);
    // QRect::right() is the last pixel inside, hence the + 1. The row starts 5 pixels from the
    // left edge and ends 10 before the right one.
    EXPECT_EQ(buttons[1]->geometry().right() + 1, toast->width() - 10);
    for (const AppSkinButton* button : buttons)
        EXPECT_EQ(button->width(), button->sizeHint().width() + 2 * Constants::INT_PAD_10) << "padded on both sides";
    EXPECT_EQ(buttons[1]->geometry().bottom() + 1, toast->height());

    // Waits past the automatic closing time and expects the wait to fail, as a toast with options
    // does not time out.
    EXPECT_FALSE(QTest::qWaitFor([&] { return !isUp(toast); }, UserAlertsController::AUTO_CLOSE_MS + 300));

    tapOn(buttons[0]);
    EXPECT_EQ(disabled, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.toast() == nullptr; }, 2000));

    alerts.addNewTip(
        QStringLiteral("autoresizesingle"), {}, {{QStringLiteral("Cancel"), [&] { alerts.releaseShow(); }}});
    toast = alerts.toast();
    ASSERT_TRUE(waitUntilUp(toast));
    tapOn(toast->optionButtons().first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.toast() == nullptr; }, 2000));
    // Still 1: the second toast must not run a callback left over from the first.
    EXPECT_EQ(disabled, 1);
}

TEST_F(UserAlertsTest, OnlyANoticeWithButtonsTakesThePressesThatLandOnIt)
{
    // A button in the corner where notices come up.
    below->setGeometry(window->width() - 120, window->height() - 50, 100, 40);
    // In the 800 by 600 window the button now sits at (680, 550). The containment check further
    // down makes sure that a tap on it really goes through the toast.
    QSignalSpy belowClicks(below, &QPushButton::clicked);
    alerts.addNewTip(QStringLiteral("savesuccess"));
    ASSERT_TRUE(waitUntilUp(alerts.toast()));
    ASSERT_TRUE(alerts.toast()->geometry().contains(below->geometry()));
    tapOn(below);
    EXPECT_EQ(belowClicks.count(), 1) << "a notice without buttons lets the press through";

    alerts.addNewTip(
        QStringLiteral("autoresizesingle"), {}, {{QStringLiteral("Cancel"), [&] { alerts.releaseShow(); }}});
    UserAlerts* answered = alerts.toast();
    ASSERT_TRUE(waitUntilUp(answered));
    // Taken 5 pixels under the toast's top edge, away from the option buttons along its bottom.
    // The button below is then centred on this point, so it would get the click if the toast let
    // it through.
    const QPoint onToast = answered->mapTo(window.get(), QPoint(answered->width() / 2, 5));
    below->setGeometry(QRect(onToast - QPoint(20, 10), QSize(40, 20)));
    tapAt(onToast);
    EXPECT_EQ(belowClicks.count(), 1) << "one with buttons is answered, not pressed through";
}

TEST_F(UserAlertsTest, StaysInItsCornerWhenTheWindowChangesSize)
{
    alerts.addNewTip(QStringLiteral("savesuccess"));
    UserAlerts* toast = alerts.toast();
    ASSERT_TRUE(waitUntilUp(toast));
    window->resize(1000, 700);
    // isUp() compares with the layer's present height, so this holds only if the toast moved along
    // with the resize, without waiting.
    EXPECT_TRUE(isUp(toast));
    EXPECT_EQ(toast->x() + toast->width(), 1000);
}

} // namespace
