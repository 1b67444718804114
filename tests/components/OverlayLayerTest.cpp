/*
 * Drives OverlayLayer with clicks sent to the real window and checks which presses reach the
 * widgets under a popup, which are blocked and which are reported as outside. Clicks go to the
 * QWindow, not to a widget, so Qt's own hit testing picks the receiver. The tests add popups to
 * the fixture's layer, then remove, hide, delete or move them and compare signal counts from
 * before and after. Two helper widgets serve the sliding test, which also watches what is
 * repainted under a popup that moves.
 */
#include "components/OverlayLayer.h"

#include "components/PopupEffect.h"

#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

/// A window with a button in its top-left corner and the layer over it.
struct LayerFixture : ::testing::Test {
    // The layer is created after the button, so it starts above it in the sibling order. The
    // window has to be shown before a test runs, because tapAt() uses windowHandle(), which is
    // null until the native window exists.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        below = new QPushButton(QStringLiteral("Below"), window.get());
        below->setGeometry(10, 10, 100, 40);
        layer = new OverlayLayer(window.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    /// A press and release at a window position, delivered the way the platform delivers it.
    void tapAt(QPoint pos) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos); }

    // Builds a parentless popup that its button fills completely, so a tap anywhere inside the
    // given rectangle clicks the button. The layer covers the window from (0, 0), so the rectangle
    // can be read as window coordinates. Callers reach the popup itself through the button's
    // parentWidget().
    QPushButton* popupButton(QRect geometry)
    {
        auto* popup = new QWidget;
        popup->setGeometry(geometry);
        auto* button = new QPushButton(QStringLiteral("Inside"), popup);
        button->setGeometry(0, 0, geometry.width(), geometry.height());
        return button;
    }

    // Owns the button and the layer as child widgets; the two raw pointers below are valid only as
    // long as it lives.
    std::unique_ptr<QWidget> window;
    QPushButton* below = nullptr;
    OverlayLayer* layer = nullptr;
};

TEST_F(LayerFixture, ModalPopupBlocksEverythingBelowUntilRemoved)
{
    // Three popups are stacked in the order of adding: a non-modal one, the modal dialog, and a
    // non-modal drop-down over the dialog. The dialog must silence the first and the window's
    // button but not the drop-down.
    QSignalSpy belowClicks(below, &QPushButton::clicked);
    QPushButton* lower = popupButton({200, 200, 80, 40});
    layer->addPopup(lower->parentWidget(), OverlayLayer::Modality::NonModal);
    QPushButton* dialog = popupButton({150, 100, 100, 40});
    layer->addPopup(dialog->parentWidget(), OverlayLayer::Modality::Modal, QColor(0, 0, 0, 60));
    QPushButton* dropDown = popupButton({150, 150, 60, 30});
    layer->addPopup(dropDown->parentWidget(), OverlayLayer::Modality::NonModal);
    QSignalSpy lowerClicks(lower, &QPushButton::clicked);
    QSignalSpy dialogClicks(dialog, &QPushButton::clicked);
    QSignalSpy dropDownClicks(dropDown, &QPushButton::clicked);

    // (20, 20) lies in the button below and (210, 210) in the lower popup, which spans 200 to 279
    // across and 200 to 239 down.
    tapAt({20, 20});
    tapAt({210, 210});
    // Sent straight to the widget, past the hit test, as a grab or a synthetic event would be.
    QTest::mouseClick(below, Qt::LeftButton);
    // Space clicks a focused QPushButton, so this covers the keyboard as well as the mouse.
    below->setFocus();
    QTest::keyClick(below, Qt::Key_Space);
    EXPECT_EQ(belowClicks.count(), 0);
    EXPECT_EQ(lowerClicks.count(), 0);

    // (160, 110) is inside the dialog and (160, 160) inside the drop-down added after it, so each
    // gets exactly its own click.
    tapAt({160, 110});
    tapAt({160, 160});
    EXPECT_EQ(dialogClicks.count(), 1);
    EXPECT_EQ(dropDownClicks.count(), 1);

    // The same two taps now count once each, which also shows that the blocked ones were dropped
    // and not delivered late.
    layer->removePopup(dialog->parentWidget());
    tapAt({20, 20});
    tapAt({210, 210});
    EXPECT_EQ(belowClicks.count(), 1);
    EXPECT_EQ(lowerClicks.count(), 1);
}

TEST_F(LayerFixture, NonModalPopupLetsInputThroughAndHearsOfPressesOutside)
{
    QSignalSpy belowClicks(below, &QPushButton::clicked);
    QPushButton* dropDown = popupButton({150, 100, 100, 40});
    QWidget* popup = dropDown->parentWidget();
    layer->addPopup(popup, OverlayLayer::Modality::NonModal);
    QSignalSpy outside(layer, &OverlayLayer::pressOutside);

    tapAt({160, 110});
    EXPECT_EQ(outside.count(), 0);

    // Both taps miss the popup: the first lands on the button, which still gets its click, the
    // second on bare window. Each is reported, so the count is 2.
    tapAt({20, 20});
    EXPECT_EQ(belowClicks.count(), 1);
    tapAt({390, 290});
    ASSERT_EQ(outside.count(), 2);
    EXPECT_EQ(outside.at(0).at(0).value<QWidget*>(), popup);
}

TEST_F(LayerFixture, APressOutsideClosesAPopupUnlessWhatItLandedOnClaimsIt)
{
    // The button below plays the popup's toggle: it claims the presses it takes.
    bool togglePressed = false;
    QObject::connect(below, &QPushButton::pressed, [&togglePressed] { togglePressed = true; });
    QWidget* popup = popupButton({150, 100, 100, 40})->parentWidget();
    layer->addPopup(popup, OverlayLayer::Modality::NonModal);
    // Lives on the heap so the test can end its life midway and see the rule end with it.
    auto context = std::make_unique<QObject>();
    int closes = 0;
    // The claim callback reads the flag and clears it in one go, so one press on the toggle
    // excuses one press only.
    layer->closeOnPressOutside(
        popup, context.get(), [&togglePressed] { return std::exchange(togglePressed, false); },
        [&closes] { ++closes; });
    // Events are processed after the tap so that work posted during the press has run before the
    // number of closes is read.
    const auto tapAndSettle = [this](QPoint pos) {
        tapAt(pos);
        QCoreApplication::processEvents();
    };

    tapAndSettle({160, 110});
    EXPECT_EQ(closes, 0) << "a press inside";
    tapAndSettle({20, 20});
    EXPECT_EQ(closes, 0) << "the toggle claims the press once it has taken it";
    tapAndSettle({390, 290});
    EXPECT_EQ(closes, 1);
    // Sets the flag without any press on the toggle. The tap on bare window must still close,
    // taking the count from 1 to 2, so the stale claim has to be cleared before the press is
    // delivered.
    togglePressed = true;
    tapAndSettle({390, 290});
    EXPECT_EQ(closes, 2) << "a claim from before the press is forgotten";
    context.reset();
    tapAndSettle({390, 290});
    EXPECT_EQ(closes, 2) << "the rule goes with its context";
}

TEST_F(LayerFixture, APassThroughPopupShowsOverTheOthersAndLetsEveryPressThrough)
{
    QSignalSpy belowClicks(below, &QPushButton::clicked);
    QPushButton* dropDown = popupButton({150, 100, 100, 40});
    layer->addPopup(dropDown->parentWidget(), OverlayLayer::Modality::NonModal);
    QSignalSpy dropDownClicks(dropDown, &QPushButton::clicked);
    auto* notice = new QWidget;
    // Reaches from the corner to (299, 159), over both the button and the drop-down, so the taps
    // that follow all land under the notice.
    notice->setGeometry(0, 0, 300, 160);
    // The solid red fill lets a single pixel of a window grab tell whether the notice is on top.
    notice->setAutoFillBackground(true);
    QPalette red = notice->palette();
    red.setColor(QPalette::Window, Qt::red);
    notice->setPalette(red);
    layer->addPopup(notice, OverlayLayer::Modality::PassThrough);
    QSignalSpy outside(layer, &OverlayLayer::pressOutside);
    ASSERT_TRUE(notice->isVisible());
    EXPECT_TRUE(layer->holds(notice));

    tapAt({20, 20});
    tapAt({160, 110});
    EXPECT_EQ(belowClicks.count(), 1);
    EXPECT_EQ(dropDownClicks.count(), 1);
    EXPECT_EQ(outside.count(), 1) << "the press on the button below is outside the drop-down";

    // Over a popup added after it, it is what shows, and still not what is pressed.
    QPushButton* later = popupButton({100, 50, 100, 40});
    // Spans 100 to 199 across and 50 to 89 down, so (150, 70) is in its middle and also under the
    // notice. The red pixel shows the notice drawn above it, while the click still goes to this
    // button.
    layer->addPopup(later->parentWidget(), OverlayLayer::Modality::NonModal);
    QSignalSpy laterClicks(later, &QPushButton::clicked);
    const QPoint centre(150, 70);
    EXPECT_EQ(window->grab().toImage().pixelColor(centre), QColor(Qt::red));
    tapAt(centre);
    EXPECT_EQ(laterClicks.count(), 1);

    // Removal hides the popup but does not delete it at once, as the checks after it still use it.
    layer->removePopup(notice);
    EXPECT_FALSE(layer->holds(notice));
    EXPECT_TRUE(notice->isHidden());
    EXPECT_NE(window->grab().toImage().pixelColor(centre), QColor(Qt::red));
}

/// An opaque widget, as a scroll area's viewport is, that notes where it was painted and pressed.
class OpaqueArea : public QWidget {
public:
    using QWidget::QWidget;
    QRegion painted;
    int presses = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Collected in the widget's own coordinates, so the test shifts window regions by the
        // viewport's position before comparing.
        painted += event->region();
        QPainter(this).fillRect(rect(), Qt::white);
    }
    // Not calling QWidget's version leaves the press accepted, so it is counted here and does not
    // travel on to the window.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A plain widget that also hands out a shadow. The test computes the covered area from the same
// PopupShadow object, so both sides agree on its extent.
class ShadowedBox : public QWidget, public ShadowedPopup {
public:
    ShadowedBox()
    {
        shadow.offset = {0, 4};
        shadow.blur = 8;
        shadow.color = QColor(0, 0, 0, 80);
        shadow.cornerRadius = 4;
    }
    const PopupShadow& popupShadow() const override { return shadow; }

    PopupShadow shadow;
};

TEST_F(LayerFixture, ASlidingPopupLetsGoOfWhereItWasAndHasItRepaintedBelow)
{
    auto* viewport = new OpaqueArea(window.get());
    // Tells Qt that the widget paints all of its pixels itself, so nothing else clears what was
    // left on it.
    viewport->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport->setGeometry(0, 60, 400, 240);
    viewport->show();
    auto* box = new ShadowedBox;
    box->setGeometry(150, 100, 100, 40);
    layer->addPopup(box, OverlayLayer::Modality::NonModal);
    QCoreApplication::processEvents();

    // The box starts at 100 and is 40 high. The first two moves are 30 pixels, so the box overlaps
    // its old place; the last is 100 pixels and takes it clear.
    for (const int y : {130, 160, 260}) {
        const QRect before = box->shadow.area(box->geometry());
        // Emptied before the move, so that only painting from then on counts.
        viewport->painted = QRegion();
        box->move(150, y);
        // The part of the old box and shadow that the new position no longer covers.
        const QRegion left = QRegion(before) - box->shadow.area(box->geometry());

        // A tap where the popup was reaches what lies under it at once.
        const int presses = viewport->presses;
        tapAt(left.boundingRect().topLeft() + QPoint(2, 2));
        EXPECT_EQ(viewport->presses, presses + 1) << y;
        // And the old shadow is painted over there, not left on the viewport.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return (left.translated(-viewport->pos()) - viewport->painted).isEmpty(); }, 2000))
            << y;
    }
}

TEST_F(LayerFixture, ForgetsDeletedPopupsAndHidesWhenEmpty)
{
    QPushButton* dialog = popupButton({150, 100, 100, 40});
    // Added without a modality, the popup is modal, as topModal() confirms.
    layer->addPopup(dialog->parentWidget());
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->topModal(), dialog->parentWidget());

    // The popup is deleted behind the layer's back, with no removePopup(). The layer must drop it
    // from its list, stop blocking and hide.
    delete dialog->parentWidget();
    EXPECT_EQ(layer->topModal(), nullptr);
    EXPECT_TRUE(layer->popups().isEmpty());
    EXPECT_FALSE(layer->isVisible());

    QSignalSpy belowClicks(below, &QPushButton::clicked);
    tapAt({20, 20});
    EXPECT_EQ(belowClicks.count(), 1);
}

TEST_F(LayerFixture, AModalPopupHiddenByItsOwnerBlocksNothing)
{
    QSignalSpy belowClicks(below, &QPushButton::clicked);
    QPushButton* dialog = popupButton({150, 100, 100, 40});
    layer->addPopup(dialog->parentWidget());
    // Hiding only suspends the blocking. The popup stays registered, so showing it again blocks
    // the next tap without a new addPopup(), and the count stays at 1.
    dialog->parentWidget()->hide();
    tapAt({20, 20});
    EXPECT_EQ(belowClicks.count(), 1);

    dialog->parentWidget()->show();
    tapAt({20, 20});
    EXPECT_EQ(belowClicks.count(), 1);
}

TEST_F(LayerFixture, FollowsTheWindowSizeAndIsFoundFromAnyWidget)
{
    QSignalSpy resized(layer, &OverlayLayer::layerResized);
    window->resize(640, 480);
    // Checked straight after the resize with no event loop turn between, so the layer has to
    // follow synchronously.
    EXPECT_EQ(layer->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(resized.count(), 1);
    // The button is a sibling of the layer, not its child, so the lookup has to go by way of the
    // window.
    EXPECT_EQ(OverlayLayer::of(below), layer);
}

} // namespace
