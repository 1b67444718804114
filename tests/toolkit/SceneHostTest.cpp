#include "toolkit/SceneHost.h"
#include "base/Services.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UIScene.h"

#include <gtest/gtest.h>

namespace {

class Host : public ::testing::Test {
protected:
    Host()
        : host(&scene)
    {
        scene.setSceneRect(-2000, -2000, 6000, 6000);
        host.resize(400, 300);
        host.show();
        host.setScrollPosition({0, 0});
    }

    Services services;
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

    host.updatePinch(2, center);
    host.endPinch();
    EXPECT_FALSE(host.isPinching());
    EXPECT_DOUBLE_EQ(host.zoom(), 2);
    EXPECT_NEAR((host.mapFromScene(under) - center).manhattanLength(), 0, 1.5)
        << "the scene point under the fingers stays under them";
}

TEST_F(Host, ZoomStaysInItsRangeAndPanningMovesTheView)
{
    host.setZoom(40, QPointF());
    EXPECT_DOUBLE_EQ(host.zoom(), 4);
    host.setZoom(1, QPointF());
    const QPointF before = host.scrollPosition();
    host.panBy({30, -20});
    EXPECT_EQ(host.scrollPosition() - before, QPointF(30, -20));
}

} // namespace
