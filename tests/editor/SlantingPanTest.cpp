#include "DocumentFixture.h"

#include "toolkit/CoveredViews.h"
#include "toolkit/SceneHost.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QWheelEvent>

#include <cstdlib>

namespace {

// Controls overlapping each other and the canvas's edges, a translucent one among them, so that whatever a strip's
// paint drew twice would show.
constexpr PlacedControl kOverlappingControls[] = {
    {"c0", "List", {20, 20, 300, 260}},
    {"c1", "Table/DataGrid", {60, 50, 420, 300}},
    {"c2", "Button", {10, 10, 600, 400}},
    {"c3", "TextInput", {100, 120, 500, 40}},
    {"c6", "TextInput", {220, 120, 150, 40}},
    {"c4", "Button", {200, 90, 250, 200}},
    {"c5", "Label", {150, 300, 300, 30}},
};

// A screen of `controls` on an 800 x 600 canvas at the scale factor of the test's parameter.
template <const auto& controls> class PannedScreen : public DocumentEditing {
protected:
    PannedScreen()
        : DocumentEditing(screenOf(controls))
    {
        editor().widget()->resize(QSize(800, 600) * GetParam());
    }
};

class SlantingPan : public PannedScreen<kOverlappingControls> { };

// A slanting pan of the wheel moves the pixels drawn, by whole device pixels at any ratio, and paints only the two
// strips that come into view: the canvas must then hold the very pixels of one paint of the whole canvas.
TEST_P(SlantingPan, PaintsTheStripsThatComeIntoViewAsOnePaintOfTheWholeCanvas)
{
    SceneHost* host = editor().canvas();
    QWidget* canvas = surface();
    Editor::instance().setZoomPage(1.5);
    view("c2")->setOpacity(0.6);
    const auto wheel = [canvas](const QPoint& by) {
        const QPointF at(400, 300);
        QWheelEvent event(
            at, canvas->mapToGlobal(at), -by, -by * 3, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    };
    settle();
    wheel({60, 60});
    settle();
    canvas->grab();
    canvas->grab();
    ASSERT_GT(CoveredViews::lastCoveredCount(), 0) << "the covering pass is on and finds the controls under c4";
    const double ratio = canvas->devicePixelRatioF();

    QPoint wanted;
    QPoint moved;
    for (const QPoint asked : {QPoint(7, 5), QPoint(-13, 9), QPoint(31, -3), QPoint(-6, -17)}) {
        const QImage before = canvas->grab().toImage();
        const QPointF topLeft = host->mapToScene(QPoint(0, 0));
        wheel(asked);
        const QPoint delta = -host->mapFromScene(topLeft);
        const QPointF devicePixels = QPointF(delta) * ratio;
        ASSERT_EQ(devicePixels, QPointF(devicePixels.toPoint())) << "pan by " << delta.x() << ", " << delta.y();
        wanted += asked;
        moved += delta;
        ASSERT_LE(std::abs(moved.x() - wanted.x()), 2) << "the pan keeps up with the wheel";
        ASSERT_LE(std::abs(moved.y() - wanted.y()), 2);
        const QRegion strips = QRegion(canvas->rect()) - QRegion(canvas->rect().translated(-delta));
        ASSERT_EQ(strips.rectCount(), 2);
        PaintRecorder recorder;
        canvas->installEventFilter(&recorder);
        settle();
        canvas->removeEventFilter(&recorder);
        EXPECT_EQ(recorder.painted, strips) << "the window's pixels moved, and only the strips were painted";
        QImage panned(before.size(), QImage::Format_ARGB32_Premultiplied);
        panned.setDevicePixelRatio(before.devicePixelRatio());
        panned.fill(Qt::transparent);
        {
            QPainter painter(&panned);
            painter.drawImage(QPointF(-delta), before);
        }
        canvas->render(&panned, QPoint(), strips);
        const QImage whole = canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(panned == whole) << "pan by " << delta.x() << ", " << delta.y();
    }
}

// A control many bands of rows tall, translucent, which a pan shows a column at a time: wherever two bands of its
// picture met, a row copied twice would show darker, and one left out the background.
constexpr PlacedControl kTallControl[] = {{"tall", "Button", {40, 10, 120, 320}}};

class TallControlPan : public PannedScreen<kTallControl> { };

TEST_P(TallControlPan, ShowsATallControlFromItsPictureAsTheSceneDrawsIt)
{
    SceneHost* host = editor().canvas();
    QWidget* canvas = surface();
    UIComponent* tall = view("tall");
    tall->setOpacity(0.5);
    settle();
    // The control's right edge, a line down, comes into view through the strip that the pan paints.
    const int edge = host->mapFromScene(tall->mapRectToScene(tall->boundingRect()).topRight()).x();
    host->panBy(QPointF(edge - 4 + 8, 0));
    settle();
    host->panBy({-8, 0});
    settle();
    const QImage panned = canvas->grab().toImage();
    // Drawn by the scene as it stands, with no picture.
    int pictures = 0;
    for (QGraphicsItem* part : tall->childItems()) {
        if (QGraphicsEffect* picture = part->graphicsEffect()) {
            picture->setEnabled(false);
            ++pictures;
        }
    }
    ASSERT_GT(pictures, 0);
    settle();
    const QImage direct = canvas->grab().toImage();
    const QRect strip(QPoint(0, 0), QSize(8, canvas->height()) * panned.devicePixelRatio());
    ASSERT_NE(panned.copy(strip), QImage(strip.size(), panned.format())) << "the edge shows in the strip";
    EXPECT_TRUE(panned.copy(strip) == direct.copy(strip)) << "at a ratio of " << panned.devicePixelRatio();
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, SlantingPan, ::testing::Values(1, 2));
INSTANTIATE_TEST_SUITE_P(ScaleFactors, TallControlPan, ::testing::Values(1, 2));

} // namespace
