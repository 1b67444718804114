#include "EditorFixture.h"

#include "toolkit/UIScene.h"

#include <QWheelEvent>

#include <functional>

namespace {

using Viewport = EditorFixture;

TEST_P(Viewport, TheFarEdgesAreReachableAndTheScreenNeverLeavesTheOrigin)
{
    const double s = scale();
    editor().setPageBounds(QPointF(-100000, -100000));
    // The screen's far corner lands on the canvas's far corner, in pixels.
    EXPECT_EQ(pixelOf(QPointF(4095, 4095)), QPoint(800, 600));
    EXPECT_EQ(editor().ptPagePos(), QPointF(800 / s - 4095, 600 / s - 4095));
    editor().setPageBounds(QPointF(30, 12));
    EXPECT_EQ(editor().ptPagePos(), QPointF(0, 0));
}

TEST_P(Viewport, ShowAllFitsTheContentIntoTheCanvas)
{
    page->add(buttonElement(u"a"_qs, 100, 50, 300, 100));
    page->add(buttonElement(u"b"_qs, 500, 900, 200, 100));
    editor().zoomToContent();
    // The zoom that brings the content's far edge to the canvas's edge, with its top-left at the corner.
    EXPECT_NEAR(editor().zoomPage(), 600.0 / scale() / 1000, 1e-9);
    EXPECT_EQ(pixelOf(QPointF(100, 50)), QPoint(0, 0));
    const QPoint farCorner = pixelOf(QPointF(700, 1000));
    EXPECT_LE(farCorner.x(), 800);
    EXPECT_LE(farCorner.y(), 600);
    EXPECT_GT(farCorner.y(), 500);
}

TEST_P(Viewport, ShowAllTakesTheLowestZoomForContentThatNoAllowedZoomFits)
{
    // Content from 3,300 to 4,000 down would need a zoom below the lowest the canvas allows.
    page->add(buttonElement(u"a"_qs, 100, 3300, 300, 100));
    page->add(buttonElement(u"b"_qs, 500, 3900, 200, 100));
    ASSERT_LT(600.0 / scale() / 4000, viewport().zoomMin());
    editor().zoomToContent();
    EXPECT_GT(editor().zoomPage(), viewport().zoomMin());
    EXPECT_NEAR(editor().zoomPage(), viewport().zoomMin(), 1e-9);
    // The canvas is wider than tall, so at that zoom the whole of the content is in sight.
    for (const QPointF corner : {QPointF(100, 3300), QPointF(700, 4000)}) {
        const QPoint pixel = pixelOf(corner);
        EXPECT_TRUE(QRect(0, 0, 801, 601).contains(pixel)) << pixel.x() << "," << pixel.y();
    }
}

TEST_P(Viewport, ZoomOutsideTheOpenRangeIsIgnoredAndEveryZoomClearsTheSelection)
{
    UIComponent* view = page->add(buttonElement(u"a"_qs, 10, 10, 80, 30));
    for (const double zoom : {4.0, viewport().zoomMin(), 1.0, 2.5}) {
        const double before = editor().zoomPage();
        editor().showTransformTool({view});
        editor().setZoomPage(zoom);
        EXPECT_TRUE(editor().getSelectedAssets().isEmpty());
        EXPECT_EQ(editor().zoomPage(), zoom == 2.5 ? 2.5 : before) << zoom;
    }
}

TEST_P(Viewport, APinchKeepsThePagePointUnderTheFingersAtAnyZoom)
{
    editor().setZoomPage(1.5);
    editor().setPageBounds(QPointF(-200, -100));
    const QPointF fingers(300, 200);
    const QPointF under = viewport().canvasToPage(fingers);
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent wheel(fingers, surface()->mapToGlobal(fingers), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface(), &wheel);
    }
    editor().canvas()->endPinch();
    EXPECT_GT(editor().zoomPage(), 1.5 * 1.3);
    const QPointF after = viewport().canvasToPage(fingers);
    // Whole-pixel scrolling leaves at most one pixel of drift.
    EXPECT_NEAR(after.x(), under.x(), 1 / (scale() * editor().zoomPage()));
    EXPECT_NEAR(after.y(), under.y(), 1 / (scale() * editor().zoomPage()));
}

TEST_P(Viewport, TheWheelPansWithinTheBoundsAndClearsTheSelection)
{
    UIComponent* view = page->add(buttonElement(u"a"_qs, 10, 10, 80, 30));
    editor().showTransformTool({view});
    const auto wheelDown = [this] {
        QWheelEvent wheel(QPointF(100, 100), surface()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -240),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface(), &wheel);
    };
    wheelDown();
    const QPointF panned = editor().ptPagePos();
    EXPECT_LT(panned.y(), 0);
    EXPECT_EQ(panned.x(), 0);
    EXPECT_TRUE(editor().getSelectedAssets().isEmpty());

    // A reader who may not edit cannot move the screen by panning.
    host.mayEdit = false;
    wheelDown();
    EXPECT_EQ(editor().ptPagePos(), panned);
}

/// Counts the pointer moves that reach a scene.
class SceneMoves final : public QObject {
public:
    int moves = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        moves += event->type() == QEvent::GraphicsSceneMouseMove;
        return false;
    }
};

TEST_P(Viewport, APanAfterADragOrATapLooksNothingUpUnderTheLiftedFinger)
{
    // Wide enough to stay under the finger after the drag, whether or not the test's edits move its view.
    page->add(buttonElement(u"a"_qs, 10, 10, 300, 200));
    const QPoint on = pixelOf(QPointF(160, 110));
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"drag",
            [&] {
                drag({on, on + QPoint(20, 10), on + QPoint(40, 20)});
            }},
        {"tap", [&] { tap(on); }},
    };
    for (const auto& [name, gesture] : gestures) {
        editor().setPageBounds(QPointF(0, 0));
        gesture();
        SceneMoves counter;
        editor().scene()->installEventFilter(&counter);
        for (int notch = 0; notch < 3; ++notch) {
            QWheelEvent wheel(QPointF(100, 100), surface()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(surface(), &wheel);
        }
        editor().scene()->removeEventFilter(&counter);
        EXPECT_LT(editor().ptPagePos().y(), 0) << name;
        // The view would replay the release over the scene at every scroll of the pan.
        EXPECT_EQ(counter.moves, 0) << name;
    }
    // The next gesture reaches the scene and the canvas as before.
    editor().setPageBounds(QPointF(0, 0));
    const qsizetype before = edits.moves.size();
    drag({on, on + QPoint(30, 0), on + QPoint(60, 0)});
    EXPECT_EQ(edits.moves.size(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, Viewport, ::testing::Values(1, 2));

} // namespace
