#include "EditorFixture.h"

#include "editor/DragLayer.h"

#include <QLabel>
#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace {

// How far the frame's drawing reaches out of its corner: half a handle and the halo, in holder units.
constexpr int kHandleReach = 7;

/// A move on a screen of three controls, the guides crossing one of them; whether the canvas draws the guides
/// and the frame over its picture of the scene, or through the scene, is the test's to choose.
class DragLayerTest : public EditorFixture {
protected:
    DragLayerTest()
    {
        page->add(buttonElement(u"moved"_qs, 40, 40, 80, 30));
        page->add(buttonElement(u"crossed"_qs, 20, 150, 200, 40));
        changing = dynamic_cast<IWFControl*>(page->add(buttonElement(u"changing"_qs, 300, 200, 120, 40)));
    }
    ~DragLayerTest() override { DragLayer::setEnabled(true); }

    /// What the canvas shows, frame and guides included, in device pixels.
    QImage shown() { return surface()->grab().toImage(); }
    /// A point or a place of the canvas among the device pixels of `shown`.
    QPoint inShown(const QPoint& at) { return (QPointF(at) * surface()->devicePixelRatioF()).toPoint(); }
    QRect inShown(const QRect& place)
    {
        const double ratio = surface()->devicePixelRatioF();
        return QTransform::fromScale(ratio, ratio).mapRect(QRectF(place)).toAlignedRect();
    }
    void press(const QPointF& at) { QTest::mousePress(surface(), Qt::LeftButton, {}, pixelOf(at)); }
    void moveTo(const QPointF& at)
    {
        QTest::mouseMove(surface(), pixelOf(at));
        QCoreApplication::processEvents();
    }
    void release(const QPointF& at)
    {
        QTest::mouseRelease(surface(), Qt::LeftButton, {}, pixelOf(at));
        QCoreApplication::processEvents();
    }
    QRect pixelsOf(const QRectF& pageRect)
    {
        return QRect(pixelOf(pageRect.topLeft()), pixelOf(pageRect.bottomRight()));
    }

    /// Where the guides cross: the frame's corner, inside the reach of its handles.
    QPoint guideCrossing()
    {
        const TransformTool& tool = editor().transformTool();
        const QRect frame
            = tool.deviceTransform(editor().canvas()->viewportTransform()).mapRect(tool.boundingRect()).toAlignedRect();
        return frame.topLeft() + QPoint(kHandleReach, kHandleReach) * scale();
    }

    IWFControl* changing = nullptr;
};

// Over the picture and through the scene, the canvas shows the same pixels, guides and frame included: each is
// drawn once, their translucent halo and lines no darker one way than the other.
TEST_P(DragLayerTest, AMoveShowsTheCanvasAsTheSceneDrawsIt)
{
    const QList<QPointF> path = {{60, 60}, {75, 70}, {90, 95}};
    press(path[0]);
    for (const QPointF& at : path)
        moveTo(at);
    ASSERT_TRUE(editor().transformTool().hasGuides());
    const QImage overPicture = shown();
    const QPoint corner = guideCrossing();
    moveTo(path[0]);
    release(path[0]);

    DragLayer::setEnabled(false);
    press(path[0]);
    for (const QPointF& at : path)
        moveTo(at);
    ASSERT_TRUE(editor().transformTool().hasGuides());
    const QImage throughScene = shown();
    release(path.last());

    const QColor background = overPicture.pixelColor(inShown(corner + QPoint(-20, 20) * scale()));
    EXPECT_NE(overPicture.pixelColor(inShown(QPoint(corner.x(), 2))), background) << "a guide shows";
    EXPECT_EQ(overPicture, throughScene);
}

TEST_P(DragLayerTest, AControlThatChangesDuringAMoveIsDrawnAgain)
{
    const QRect changed = inShown(pixelsOf(QRectF(290, 190, 140, 60)));
    press({60, 60});
    moveTo({70, 65});
    ASSERT_TRUE(editor().transformTool().hasGuides());
    const QImage before = shown().copy(changed);
    changing->setWFProperty(u"label"_qs, u"Another label"_qs);
    dynamic_cast<UIComponent*>(changing)->validateNow();
    moveTo({80, 70});
    const QImage during = shown().copy(changed);
    release({80, 70});
    const QImage after = shown().copy(changed);

    EXPECT_NE(before, during);
    EXPECT_EQ(during, after);
}

// The frame moves before its guides are set again, so the place of the old guides must be remembered rather
// than found from the frame; otherwise a window keeps a trail of lines across the canvas.
TEST_P(DragLayerTest, EveryPlaceAGuideWasDrawnIsDrawnAgain)
{
    press({60, 60});
    moveTo({75, 70});
    ASSERT_TRUE(editor().transformTool().hasGuides());
    const QPoint earlier = guideCrossing();
    PaintRecorder recorder;
    surface()->installEventFilter(&recorder);
    moveTo({100, 110});
    const QPoint later = guideCrossing();
    ASSERT_NE(later.x(), earlier.x());
    ASSERT_NE(later.y(), earlier.y());
    const QRegion duringMove = recorder.painted;
    release({100, 110});
    QCoreApplication::processEvents();
    surface()->removeEventFilter(&recorder);

    // Near the canvas's far edges, away from every control.
    const QPoint onVertical(earlier.x(), surface()->height() - 4);
    const QPoint onHorizontal(surface()->width() - 4, earlier.y());
    EXPECT_TRUE(duringMove.contains(onVertical));
    EXPECT_TRUE(duringMove.contains(onHorizontal));
    EXPECT_TRUE(recorder.painted.contains(QPoint(later.x(), surface()->height() - 4))) << "dropped guides";
    EXPECT_TRUE(recorder.painted.contains(QPoint(surface()->width() - 4, later.y()))) << "dropped guides";
}

// The canvas already shows the scene when a move begins: its first step draws the scene again only where the
// frame and the moved control go and were, also when the press left the control's layout for that step. The
// guides go over pixels that the window already holds, where those are known to be the canvas's.
TEST_P(DragLayerTest, AMoveDrawsTheSceneAgainOnlyWhereItChanges)
{
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    surface()->installEventFilter(&recorder);
    QTest::mousePress(surface(), Qt::LeftButton, {}, pixelOf({60, 60}));
    moveTo({75, 70});
    ASSERT_TRUE(editor().transformTool().hasGuides());
    const QRegion firstStep = recorder.painted;
    const QPoint crossing = guideCrossing();
    const QImage during = shown();
    release({75, 70});
    surface()->removeEventFilter(&recorder);

    // The canvas's far corner, on neither guide and away from every control, and the guide's far end.
    const QPoint onGuide(crossing.x(), surface()->height() - 4);
    EXPECT_FALSE(firstStep.contains(QPoint(surface()->width() - 4, surface()->height() - 4)));
    // The window's pixels serve at a whole pixel ratio; at a fractional one the guides' strips are drawn.
    const double ratio = surface()->devicePixelRatioF();
    if (ratio == std::round(ratio)) {
        EXPECT_FALSE(firstStep.contains(onGuide));
    }
    EXPECT_TRUE(firstStep.contains(pixelOf({85, 80}))) << "the moved control is drawn where it goes";
    EXPECT_NE(during.pixelColor(inShown(onGuide)), during.pixelColor(inShown(onGuide + QPoint(20, 0) * scale())))
        << "a guide shows";
}

// The picture begins as the pixels that the canvas shows, once what waits to be shown has been painted, and is
// drawn from the scene where those are not known to be the scene's: a control changed as the move begins shows
// changed, a widget of the canvas's own is not taken for the scene once it is hidden, and with a widget over the
// canvas the whole picture comes from the scene.
TEST_P(DragLayerTest, AMoveBeginsOnTheSceneAsItIsNow)
{
    const QRect changedPlace = inShown(pixelsOf(QRectF(290, 190, 140, 60)));
    // Away from where the guides go.
    const QRect childPlace = pixelsOf(QRectF(100, 155, 110, 30));
    QPointF at(60, 60);
    for (const bool overlaid : {false, true}) {
        SCOPED_TRACE(overlaid ? "a widget over the canvas" : "nothing over the canvas");
        QLabel child(u"child"_qs, surface());
        child.setGeometry(childPlace);
        child.show();
        QLabel over(u"over"_qs, editor().canvas());
        over.setGeometry(surface()->width() - 60, surface()->height() - 30, 50, 20);
        over.setVisible(overlaid);
        QCoreApplication::processEvents();
        press(at);
        changing->setWFProperty(u"label"_qs, overlaid ? u"Once more"_qs : u"Another label"_qs);
        dynamic_cast<UIComponent*>(changing)->validateNow();
        moveTo(at + QPointF(10, 5));
        ASSERT_TRUE(editor().transformTool().hasGuides());
        child.hide();
        at += QPointF(20, 10);
        moveTo(at);
        const QImage during = shown();
        release(at);
        const QImage after = shown();

        EXPECT_EQ(during.copy(changedPlace), after.copy(changedPlace));
        EXPECT_EQ(during.copy(inShown(childPlace)), after.copy(inShown(childPlace)));
    }
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, DragLayerTest, ::testing::Values(1, 2));

} // namespace
