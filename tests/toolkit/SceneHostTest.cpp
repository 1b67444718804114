/*
 * Checks the view over a scene: zooming, panning, the pinch gesture and the picture shown while a
 * pinch lasts. Some tests call the host's methods directly, while another sends touch events and
 * lets the host tell a pan from a pinch. Positions are compared through mapToScene before a
 * gesture and mapFromScene after it, which shows whether the scene point under the fingers stayed
 * in place.
 */
#include "toolkit/SceneHost.h"
#include "base/Services.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UIScene.h"

#include <QGraphicsRectItem>
#include <QLabel>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Host : public ::testing::Test {
protected:
    Host()
        : host(&scene)
    {
        // Much larger than the 400 by 300 view, so that it can scroll in each direction without
        // reaching an edge.
        scene.setSceneRect(-2000, -2000, 6000, 6000);
        host.resize(400, 300);
        host.show();
        host.setScrollPosition({0, 0});
    }

    Services services;
    // Must stay ahead of the host, which is given a pointer to it on construction and must be
    // destroyed first.
    UIScene scene;
    SceneHost host;
};

TEST_F(Host, PinchScalesASnapshotAndAppliesTheZoomWhenTheFingersLift)
{
    const QPointF center(200, 150);
    const QPointF under = host.mapToScene(center.toPoint());
    host.beginPinch();
    host.updatePinch(1.5, center);
    EXPECT_TRUE(host.isPinching());
    EXPECT_DOUBLE_EQ(host.zoom(), 1) << "the scene is not zoomed while the fingers move";

    // The factor counts from the start of the pinch and not from the last update: 1.5 and then 2
    // end at a zoom of 2, not 3.
    host.updatePinch(2, center);
    host.endPinch();
    EXPECT_FALSE(host.isPinching());
    EXPECT_DOUBLE_EQ(host.zoom(), 2);
    // View positions are whole pixels, so the point may be off by a rounding step.
    EXPECT_NEAR((host.mapFromScene(under) - center).manhattanLength(), 0, 1.5)
        << "the scene point under the fingers stays under them";
}

TEST_F(Host, ZoomStaysInItsRangeAndPanningMovesTheView)
{
    host.setZoom(40, QPointF());
    // 4 is the upper limit of the zoom, so 40 is cut to it.
    EXPECT_DOUBLE_EQ(host.zoom(), 4);
    host.setZoom(1, QPointF());
    const QPointF before = host.scrollPosition();
    host.panBy({30, -20});
    EXPECT_EQ(host.scrollPosition() - before, QPointF(30, -20));
}

TEST_F(Host, TwoFingersMovedTogetherPanTheViewAndSpreadOnesPinchIt)
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    const auto fingers = [&](QPointF a, QPointF b, QPointF da, QPointF db) {
        QTest::touchEvent(&host, device).press(0, a.toPoint()).press(1, b.toPoint());
        // Moving in four steps gives the host a path to judge the gesture by, not one jump.
        for (int step = 1; step <= 4; ++step)
            QTest::touchEvent(&host, device)
                .move(0, (a + da * step / 4).toPoint())
                .move(1, (b + db * step / 4).toPoint());
        QTest::touchEvent(&host, device).release(0, (a + da).toPoint()).release(1, (b + db).toPoint());
    };
    const QPointF before = host.scrollPosition();
    // The fingers stay 100 apart, so the zoom must hold, and moving them by (-60, -40) scrolls the
    // view by the opposite amount.
    fingers({150, 150}, {250, 150}, {-60, -40}, {-60, -40});
    EXPECT_FALSE(host.isPinching());
    EXPECT_DOUBLE_EQ(host.zoom(), 1);
    EXPECT_EQ(host.scrollPosition() - before, QPointF(60, 40)) << "the scene moves with the fingers";

    const QPointF under = host.mapToScene(QPoint(200, 150));
    // The distance grows from 100 to 200 about the fixed centre (200, 150), which makes a zoom of
    // 2.
    fingers({150, 150}, {250, 150}, {-50, 0}, {50, 0});
    EXPECT_DOUBLE_EQ(host.zoom(), 2);
    EXPECT_NEAR((host.mapFromScene(under) - QPointF(200, 150)).manhattanLength(), 0, 1.5);
}

// The pinch begins on the pixels that the canvas shows, taken from the window where they are known to be its
// own, and drawn again where another widget lies over the canvas; a change of the scene still waiting to be
// painted shows in either.
TEST_F(Host, APinchBeginsOnWhatTheCanvasShows)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto* box = new QGraphicsRectItem(20, 20, 120, 80);
    box->setBrush(Qt::darkCyan);
    scene.addItem(box);
    QCoreApplication::processEvents();
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "a widget over the canvas" : "nothing over the canvas");
        QLabel over("over", &host);
        // A child of the host and not of the viewport, so grabbing the viewport leaves it out; it
        // could only get into the picture through the pinch's own snapshot.
        over.setGeometry(60, 60, 80, 30);
        over.setVisible(covered);
        QCoreApplication::processEvents();
        // No events are processed between this and the pinch, so the new colour is still waiting
        // to be painted.
        box->setBrush(covered ? Qt::darkRed : Qt::darkGreen);
        host.beginPinch();
        const QImage pinched = host.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        host.endPinch();
        const QImage drawn = host.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(pinched, drawn);
        // The point is inside the box but clear of the label, which starts near (60, 60).
        EXPECT_EQ(pinched.pixel(30, 30), QColor(covered ? Qt::darkRed : Qt::darkGreen).rgb());
    }
}

} // namespace
