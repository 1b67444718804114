/*
 * Tests the host that puts dialogs on the overlay layer: their size and position, replacement,
 * blocking of the screen below, the separate comments panel and the fade-in. A dialog asks to be
 * closed by emitting closed(), and the host answers by running the dialog's closePopup() and
 * emitting popupClosed. The comments panel goes through callbacks instead and stays open while
 * ordinary dialogs come and go.
 */
#include "components/DialogHost.h"

#include "components/CustomPanel.h"
#include "components/CustomPanelButton.h"
#include "components/PopupDialog.h"
#include "components/PopupEffect.h"

#include "StageFixture.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QSignalSpy>

namespace {

/// Counts its own clean-up.
class CountingDialog : public PopupDialog {
public:
    using PopupDialog::PopupDialog;
    // Replaces the base class's clean-up, so the count shows how often the host asked for it.
    void closePopup() override { ++closings; }
    int closings = 0;
};

using DialogHostTest = StageFixture;

TEST_F(DialogHostTest, ScalesAndCentresTheDialog)
{
    makeStage(2, {1600, 1000});
    DialogHost host;
    auto* dialog = new CountingDialog;
    host.setPopup(dialog, 600, 400);
    // Factor 2 turns 600 by 400 into 1200 by 800, which leaves (1600 - 1200) / 2 = 200 at the side
    // and (1000 - 800) / 2 = 100 above.
    EXPECT_EQ(dialog->geometry(), QRect(200, 100, 1200, 800));

    auto* full = new CountingDialog;
    // With false as the last argument the size is taken as it is; scaled, it would be twice the
    // window.
    host.setPopup(full, 1600, 1000, std::nullopt, false);
    EXPECT_EQ(full->geometry(), QRect(0, 0, 1600, 1000));
    auto* small = new CountingDialog;
    host.setPopup(small, 100, 50);
    window->resize(1400, 1000);
    // Narrowing the window centres the dialog again, (1400 - 200) / 2 = 600, and leaves its scaled
    // size alone.
    EXPECT_EQ(small->geometry(), QRect(600, 450, 200, 100));
}

TEST_F(DialogHostTest, ANewDialogReplacesTheOpenOneWhichStopsListening)
{
    DialogHost host;
    QSignalSpy closed(&host, &DialogHost::popupClosed);
    QPointer<CountingDialog> first = new CountingDialog;
    host.setPopup(first, 300, 200);
    auto* second = new CountingDialog;
    host.setPopup(second, 300, 200);

    ASSERT_TRUE(first);
    EXPECT_EQ(first->closings, 1);
    EXPECT_FALSE(layer->holds(first));
    // The replaced dialog still exists here and can emit, but its signal must not close the second
    // one.
    Q_EMIT first->closed();
    EXPECT_EQ(host.popup(), second);
    EXPECT_EQ(closed.count(), 1);

    Q_EMIT second->closed();
    EXPECT_EQ(second->closings, 1);
    EXPECT_FALSE(host.isPopupOpen());
    EXPECT_EQ(layer->topModal(), nullptr);
    // Nothing is open any more, so this call must not emit popupClosed a third time.
    host.closePopup();
    EXPECT_EQ(closed.count(), 2);
}

TEST_F(DialogHostTest, ModalDialogBlocksTheScreensBelow)
{
    DialogHost host;
    QSignalSpy clicks(below, &QPushButton::clicked);
    host.setPopup(new CountingDialog, 300, 200);
    tapOn(below);
    EXPECT_EQ(clicks.count(), 0);
    host.closePopup();
    tapOn(below);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(DialogHostTest, CommentsPanelLetsInputThroughAndHearsOfPressesOutside)
{
    DialogHost host;
    auto* panel = new CountingDialog;
    panel->resize(200, 300);
    int outside = 0;
    int closes = 0;
    host.setCommentsPanel(
        panel, QPoint(500, 100), [&] { ++closes; }, [&] { ++outside; });
    EXPECT_EQ(PopupEffect::opacityOf(panel), 0) << "the panel fades in";
    ASSERT_TRUE(QTest::qWaitFor([&] { return PopupEffect::opacityOf(panel) == 1; }, 2000));
    // Opening and closing an ordinary dialog must leave the comments panel in place.
    host.setPopup(new CountingDialog, 100, 100);
    host.closePopup();
    EXPECT_EQ(host.commentsPanel(), panel);

    QSignalSpy clicks(below, &QPushButton::clicked);
    // Inside the panel, which covers x from 500 to 700 and y from 100 to 400, so it is not a press
    // outside.
    tapAt({550, 150});
    EXPECT_EQ(outside, 0);
    tapOn(below);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(outside, 1);

    // The panel's own signal reaches the close callback; the clean-up count checked after
    // closeCommentsPanel() must still be 1.
    Q_EMIT panel->closed();
    EXPECT_EQ(closes, 1);
    host.closeCommentsPanel();
    EXPECT_EQ(panel->closings, 1);
    EXPECT_EQ(host.commentsPanel(), nullptr);
    EXPECT_TRUE(layer->popups().isEmpty());
}

TEST_F(DialogHostTest, FadesInAndThenLeavesWidgetEffectsInsideTheDialogWorking)
{
    DialogHost host;
    auto* panel = new CustomPanel;
    auto* label = new QLabel(QStringLiteral("Shadowed"), panel);
    label->setGraphicsEffect(new QGraphicsDropShadowEffect(label));
    label->setGeometry(20, 60, 100, 30);
    auto* button = new CustomPanelButton(QStringLiteral("Ok"), panel);
    button->setGeometry(20, 100, 60, 40);
    host.setPopup(panel, 300, 200);
    // The fade is a graphics effect on the panel itself, and it has to be removed when the fade
    // ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->graphicsEffect() == nullptr; }, 2000));

    // Repainting a child with an effect inside a popup with one of its own fails in Qt's painter.
    QSignalSpy clicks(button, &CustomPanelButton::clicked);
    tapOn(button);
    label->setText(QStringLiteral("Changed"));
    // repaint() draws at once, so a painting failure would show up within this test.
    window->repaint();
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
