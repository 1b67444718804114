#include "EditorFixture.h"

#include "editor/DragLayer.h"

namespace {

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

    /// What the canvas shows, frame and guides included.
    QImage shown() { return surface()->grab().toImage(); }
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

    IWFControl* changing = nullptr;
};

// Compared at scale factor 1 only: at 2 the scene draws the frame, which ignores the view's scale, and its guides
// twice over, so that their translucent halo and lines come out darker; over the picture they are drawn once.
using DragLayerLook = DragLayerTest;

TEST_P(DragLayerLook, AMoveLooksAsTheSceneDrawsItsGuidesAndFrame)
{
    const QList<QPointF> path = {{60, 60}, {75, 70}, {90, 95}};
    press(path[0]);
    for (const QPointF& at : path)
        moveTo(at);
    ASSERT_TRUE(editor().transformTool().hasGuides());
    const QImage overPicture = shown();
    moveTo(path[0]);
    release(path[0]);

    DragLayer::setEnabled(false);
    press(path[0]);
    for (const QPointF& at : path)
        moveTo(at);
    ASSERT_TRUE(editor().transformTool().hasGuides());
    EXPECT_EQ(overPicture, shown());
    release(path.last());
}

TEST_P(DragLayerTest, AControlThatChangesDuringAMoveIsDrawnAgain)
{
    const QRect changed = pixelsOf(QRectF(290, 190, 140, 60));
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

INSTANTIATE_TEST_SUITE_P(ScaleFactors, DragLayerTest, ::testing::Values(1, 2));
INSTANTIATE_TEST_SUITE_P(ScaleFactorOne, DragLayerLook, ::testing::Values(1));

} // namespace
