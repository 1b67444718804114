/*
 * Compares the selection frame that the canvas leaves on screen with a reference that has the
 * frame painted exactly once. The reference is a grab with the transform tool hidden, over which
 * drawnOnce paints the tool by hand. Each case selects the same button, by a tap or by a move with
 * DragLayer on or off.
 */
#include "EditorFixture.h"

#include "editor/DragLayer.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

class SelectionFrameTest : public EditorFixture {
protected:
    SelectionFrameTest()
    {
        page->add(buttonElement(u"selected"_qs, 40, 40, 80, 30));
        page->add(buttonElement(u"neighbour"_qs, 20, 150, 200, 40));
    }
    // The switch is static and the cases change it, so it is put back for the tests that follow.
    ~SelectionFrameTest() override { DragLayer::setEnabled(true); }

    QImage shown()
    {
        QCoreApplication::processEvents();
        return surface()->grab().toImage();
    }

    /// What the canvas shows without the frame, with one drawing of the frame over it.
    QImage drawnOnce()
    {
        TransformTool& tool = editor().transformTool();
        tool.hide();
        QImage image = shown();
        tool.show();
        QPainter painter(&image);
        painter.setRenderHints(editor().canvas()->renderHints());
        // Paints the tool where the view would place it, at the current zoom and scroll.
        painter.setWorldTransform(tool.deviceTransform(editor().canvas()->viewportTransform()));
        QStyleOptionGraphicsItem option;
        option.exposedRect = tool.boundingRect();
        tool.paint(&painter, &option, surface());
        return image;
    }
};

// The halo is translucent, so a frame drawn twice over comes out with a darker halo than this.
TEST_P(SelectionFrameTest, TheFrameAtRestIsDrawnOnce)
{
    struct Case {
        const char* before;
        bool moved;
        bool overPicture;
    };
    for (const Case& c : {Case{"a tap", false, true}, Case{"a move through the scene", true, false},
             Case{"a move over the canvas's picture", true, true}}) {
        SCOPED_TRACE(c.before);
        DragLayer::setEnabled(c.overPicture);
        // The point (60, 55) falls inside the button, which spans 40 to 120 and 40 to 70.
        const QPoint start = pixelOf({60, 55});
        tap(start);
        if (c.moved)
            drag({start, pixelOf({75, 70}), pixelOf({90, 95}), start});
        ASSERT_EQ(editor().transformTool().targetsID(), QStringList{u"selected"_qs});
        ASSERT_FALSE(editor().transformTool().hasGuides());
        EXPECT_EQ(shown(), drawnOnce());
    }
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, SelectionFrameTest, ::testing::Values(1, 2));

} // namespace
