#include "DocumentFixture.h"

#include "editor/EditorHelpBubble.h"
#include "editor/gesture/Gesture.h"
#include "editor/gesture/GestureClock.h"
#include "editor/gesture/MouseGesture.h"

namespace {

/// Sketch mode on the canvas of a rendered document, its recogniser on a stepped clock.
class SketchCanvas : public DocumentEditing {
protected:
    SketchCanvas() { editor().setGestureClock(&clock); }
    ~SketchCanvas() override
    {
        editor().setSketchMode(false);
        editor().setGestureClock(nullptr);
    }

    void send(QEvent::Type type, const QPointF& at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, surface()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface(), &event);
    }
    /// One stroke through the canvas points, a move every 8 ms at a steady hand's speed, then the verdict.
    void draw(const QList<QPointF>& stroke)
    {
        press(stroke);
        clock.advance(8);
        send(QEvent::MouseButtonRelease, stroke.last());
        clock.advance(MouseGesture::kStrokeWindow);
        // Dismiss what ink is left, as the next press on the background would.
        send(QEvent::MouseButtonPress, {780, 580});
        send(QEvent::MouseButtonRelease, {780, 580});
    }
    /// The finger down and along the stroke, not yet lifted.
    void press(const QList<QPointF>& stroke)
    {
        send(QEvent::MouseButtonPress, stroke.first());
        for (qsizetype i = 1; i < stroke.size(); ++i) {
            const QLineF line(stroke[i - 1], stroke[i]);
            const int steps = std::max(1, int(line.length() / 4));
            for (int step = 1; step <= steps; ++step) {
                clock.advance(8);
                send(QEvent::MouseMove, line.pointAt(double(step) / steps));
            }
        }
    }
    /// A small square clockwise from its top-left corner at the canvas point, sized for the scale factor.
    QList<QPointF> square(const QPointF& at)
    {
        const double side = 60 * GetParam();
        return {at, at + QPointF(side, 0), at + QPointF(side, side), at + QPointF(0, side), at + QPointF(0, 4)};
    }
    QList<XmlNode> added() const { return WFControlModel::instance().xmlPages.descendants(u"control"); }

    SteppedGestureClock clock;
};

TEST_P(SketchCanvas, ASquareAddsAButtonUnderTheInkAtAnyZoomAndPan)
{
    editor().setZoomPage(1.5);
    editor().setPageBounds(QPointF(-40, -30));
    editor().setSketchMode(true);
    ASSERT_TRUE(editor().sketchMode());
    const QPointF corner(200, 150);
    draw(square(corner));
    ASSERT_EQ(added().size(), 1);
    const XmlNode button = added().first();
    EXPECT_EQ(button.attribute(u"name"), u"Button");
    // The ink's frame includes half the line on each side; the control's corner lies within it.
    const QPointF page = editor().viewport().canvasToPage(corner);
    const XmlNode t = button.firstElement(u"transform");
    EXPECT_NEAR(Numbers::parse(t.attribute(u"x")), page.x(), 6);
    EXPECT_NEAR(Numbers::parse(t.attribute(u"y")), page.y(), 6);
    EXPECT_EQ(UndoRedoManager::instance().arrUndoStack().size(), 1u);
    EXPECT_TRUE(editor().getSelectedAssets().isEmpty()) << "sketch mode selects nothing";
    // The addition drops no picked control of sketch mode's own: the bubble keeps explaining the gestures.
    EXPECT_TRUE(editor().helpBubble().isVisible());
    EXPECT_EQ(editor().helpBubble().title(), u"Gestures");
}

TEST_P(SketchCanvas, ThePressesOnlyDrawUntilSketchModeEnds)
{
    editor().setXmlSelectedControl(buttonElement(u"picked"_qs, 0, 0, 80, 30));
    editor().setSketchMode(true);
    EXPECT_FALSE(editor().xmlSelectedControl()) << "the picked library control is dropped";
    draw({{100, 100}, {300, 120}, {100, 140}, {300, 160}, {100, 180}});
    EXPECT_TRUE(added().isEmpty());

    // A pan pauses the verdicts.
    editor().gestureStarted();
    draw(square({200, 150}));
    editor().gestureEnded();
    EXPECT_TRUE(added().isEmpty());

    editor().setSketchMode(false);
    EXPECT_EQ(editor().sketchDriver(), nullptr);
    editor().setXmlSelectedControl(buttonElement(u"picked"_qs, 0, 0, 80, 30));
    QTest::mouseClick(surface(), Qt::LeftButton, {}, pixelOf(QPointF(100, 60)));
    EXPECT_EQ(added().size(), 1) << "taps add again once sketch mode is off";
}

TEST_P(SketchCanvas, TheInkShowsWhileTheStrokeIsDrawnAndGoesWhenNothingMatches)
{
    editor().setSketchMode(true);
    const auto inkAt = [this](const QPoint& at) {
        const QImage drawn = editor().canvas()->grab().toImage();
        return qGray(drawn.pixel(editor().canvas()->viewport()->mapTo(editor().canvas(), at))) < 100;
    };
    // A zigzag that no template takes, drawn on empty screen space.
    const QList<QPointF> stroke{{100, 100}, {300, 120}, {100, 140}, {300, 160}, {100, 180}};
    press(stroke);
    EXPECT_TRUE(inkAt(QPoint(200, 110))) << "the ink follows the finger";
    clock.advance(8);
    send(QEvent::MouseButtonRelease, stroke.last());
    EXPECT_TRUE(inkAt(QPoint(200, 110))) << "the ink stays until the verdict";
    clock.advance(MouseGesture::kStrokeWindow);
    EXPECT_TRUE(added().isEmpty());
    EXPECT_FALSE(inkAt(QPoint(200, 110))) << "no match erases the ink";
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, SketchCanvas, ::testing::Values(1, 2));

} // namespace
