#include "DocumentFixture.h"

#include "operations/MoveScaleOperations.h"
#include "operations/StyleOperations.h"
#include "operations/TextDataOperations.h"

#include <QBackingStore>

namespace {

// A control of the screen below, with its look as the library gives it.
QString placed(const char* id, const char* kind, QRect r, const char* inner)
{
    return QStringLiteral(R"(<control name="%1" id="%2"><transform x="%3" y="%4" width="%5" height="%6" )"
                          R"(isAutoSize="false"/>%7</control>)")
        .arg(QString::fromLatin1(kind), QString::fromLatin1(id))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(QString::fromLatin1(inner));
}

// A Canvas with controls beside its outline and on it, placed at odd points, so that at a fractional ratio their
// edges fall within device pixels.
QString screenByACanvas()
{
    return u"<page id=\"p1\" name=\"Home\"><controls>"_qs
        + placed("c0", "Canvas", {37, 29, 311, 213},
            R"(<style backgroundColor="0xFFFFFF" backgroundAlpha="1" borderColor="0x000000" borderAlpha="1" )"
            R"(cornerRadius="12"/><advancedproperties borderStyle="square"/>)")
        + placed("c1", "Button", {61, 53, 97, 31}, "<data><label>Send</label></data>")
        + placed("c2", "Label", {341, 101, 87, 23}, "<data><label>A label</label></data>")
        + placed("c3", "CheckBox", {113, 233, 121, 27}, "<data><label>Checked</label></data>")
        + placed("c4", "TextInput", {397, 271, 143, 33}, "<data><label>Some text</label></data>")
        + u"</controls></page>"_qs;
}

/// The screen above in the window as its partial paints leave it, against the window painted whole, at the device
/// pixel ratio that the test runs at (`QT_SCALE_FACTOR`). As in the application, the canvas is set in from the
/// window's corner, so that at a fractional ratio it starts within a device pixel.
class PartialRepaint : public DocumentEditing {
protected:
    PartialRepaint()
        : DocumentEditing(screenByACanvas())
    {
        editor().canvas()->setFrameShape(QFrame::Box);
        editor().canvas()->setFrameShadow(QFrame::Plain);
        editor().canvas()->setLineWidth(3);
    }
    ~PartialRepaint() override { editor().canvas()->setFrameShape(QFrame::NoFrame); }

    /// What the window shows, from its backing store, which holds an image once the window has painted.
    QImage windowShows()
    {
        QWidget* window = surface()->window();
        QPaintDevice* pixels = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
        if (!pixels || pixels->devType() != QInternal::Image) {
            ADD_FAILURE() << "the window's pixels cannot be read";
            return {};
        }
        return static_cast<const QImage*>(pixels)->convertToFormat(QImage::Format_RGB32);
    }
    /// Whether the window shows what painting it whole gives, once what is due has been painted.
    bool showsWhole()
    {
        settle();
        const QImage partly = windowShows();
        const QImage whole = surface()->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return !partly.isNull() && partly.copy(QRect(QPoint(0, 0), whole.size())) == whole;
    }
    static void move(const char* id, QPointF to)
    {
        run<MoveOperation>(QStringList{QString::fromLatin1(id)}, QList<QPointF>{to}, 0);
    }
};

TEST_P(PartialRepaint, LeavesThePixelsOfAWholePaint)
{
    ASSERT_NE(surface()->mapTo(surface()->window(), QPoint(0, 0)), QPoint(0, 0));
    ASSERT_TRUE(showsWhole()) << "the first paint is whole";
    const std::pair<const char*, std::function<void()>> edits[] = {
        // The button leaves a hole in the Canvas's outline, which a partial paint fills from its picture.
        {"moved over the outline",
            [] {
                move("c1", {23, 17});
            }},
        {"moved off it",
            [] {
                move("c1", {201, 121});
            }},
        {"moved by a fraction",
            [] {
                move("c2", {333.4, 97.7});
            }},
        {"resized",
            [] {
                run<ScaleOperation>(QStringList{"c0"}, QList<QRectF>{{37, 29, 293, 227}}, 0);
            }},
        {"restyled",
            [] {
                run<StyleChangeOperation>(0, QStringList{"c0"},
                    QList<PropertyChangeRecord>{{.prop = "backgroundColor", .value = "13421772", .type = {}}});
            }},
        {"text edited", [] { run<TextChangeOperation>(0, QStringList{"c3"}, u"Checked by hand"_qs, u"label"_qs); }},
        {"undone", [] { UndoRedoManager::instance().undo(); }},
        {"zoomed", [this] { editor().setZoomPage(1.3); }},
        {"panned", [this] { editor().canvas()->panBy(QPointF(7, 5)); }},
        {"pinched",
            [this] {
                SceneHost* canvas = editor().canvas();
                canvas->beginPinch();
                canvas->updatePinch(1.2, QPointF(211, 147));
                canvas->endPinch();
            }},
        {"moved when zoomed",
            [] {
                move("c3", {97, 219});
            }},
    };
    for (const auto& [what, edit] : edits) {
        edit();
        EXPECT_TRUE(showsWhole()) << what << " at a ratio of " << surface()->devicePixelRatioF();
    }
}

// A move draws the frame and its guides over a picture of the scene, which it draws again only where the scene
// changed; each frame of the move and the end of it must show what a whole paint shows.
TEST_P(PartialRepaint, LeavesThePixelsOfAWholePaintThroughAMove)
{
    ASSERT_TRUE(showsWhole());
    const QList<QPointF> path = {{100, 68}, {93, 61}, {71, 47}, {53, 39}, {47.5, 30.25}, {130, 160}};
    QTest::mousePress(surface(), Qt::LeftButton, {}, pixelOf(path[0]));
    for (const QPointF& at : path) {
        QTest::mouseMove(surface(), pixelOf(at));
        EXPECT_TRUE(showsWhole()) << "moving through " << at.x() << ", " << at.y();
    }
    EXPECT_TRUE(editor().transformTool().hasGuides()) << "the move draws its guides";
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, pixelOf(path.last()));
    EXPECT_TRUE(showsWhole()) << "after the move";
}

// A pinch begins on the pixels that the window shows of the canvas, without drawing the canvas again, also where it
// starts within a device pixel; until the fingers spread, the window shows the very same pixels.
TEST_P(PartialRepaint, APinchBeginsOnThePixelsThatTheWindowShows)
{
    ASSERT_TRUE(showsWhole());
    const QImage before = windowShows();
    PaintRecorder recorder;
    surface()->installEventFilter(&recorder);
    editor().canvas()->beginPinch();
    surface()->removeEventFilter(&recorder);
    EXPECT_TRUE(recorder.painted.isEmpty()) << "the canvas was drawn again to begin the pinch";
    surface()->update();
    settle();
    EXPECT_TRUE(windowShows() == before);
    editor().canvas()->endPinch();
    EXPECT_TRUE(showsWhole());
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, PartialRepaint, ::testing::Values(1, 2));

} // namespace
