// A scene of 1,000 plain sketched boxes at 1280x800, drawn in software: repainting it whole, moving one box,
// panning, scaling the pinch snapshot and finding a component by id.
#include "BenchProcess.h"

#include "base/Services.h"
#include "skinning/SketchPen.h"
#include "toolkit/SceneHost.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UIScene.h"

#include <QApplication>
#include <QPainter>
#include <QPoint>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

/// A white box with a sketched border, traced once per size and drawn from its picture.
class SketchBox : public UIComponent {
public:
    explicit SketchBox(QGraphicsItem* parent = nullptr)
        : UIComponent(parent)
    {
        setHasContents(true);
        setPaintMargin(2);
        setTouchFill(true);
        // Setting PLANDRA_BENCH_NO_CACHE to any value, even an empty one, turns the bitmap cache
        // off, so that the two ways of drawing can be compared.
        setCacheAsBitmap(!qEnvironmentVariableIsSet("PLANDRA_BENCH_NO_CACHE"));
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        SketchPen::fill(*painter, outline, Qt::white);
        pen.stroke(*painter, outline);
    }

protected:
    // The outline depends on the size alone, so it is made here and kept; `paint` then only fills
    // and strokes it.
    void updateDisplayList(double width, double height) override
    {
        UIComponent::updateDisplayList(width, height);
        outline = pen.rect(QRectF(0, 0, width, height));
    }

private:
    SketchPen pen;
    QPainterPath outline;
};

// `host` points at `scene`, so `scene` must stay declared before it. The scene owns `page`, and
// `page` owns the boxes; `boxes` only borrows them.
struct Fixture {
    Services services;
    UIScene scene;
    SceneHost host{&scene};
    UIComponent* page = nullptr;
    QList<SketchBox*> boxes;

    Fixture()
    {
        // Much larger than the 1280x800 view, so that there is room to scroll in every direction.
        scene.setSceneRect(-4000, -4000, 10000, 10000);
        page = new UIComponent;
        page->setSize(1280, 800);
        scene.addItem(page);
        // The fixed seed gives the same layout in every run, which keeps results comparable.
        QRandomGenerator random(7);
        for (int i = 0; i < 1000; ++i) {
            auto* box = new SketchBox(page);
            box->setId(QStringLiteral("box%1").arg(i));
            // Widths run from 30 to 119 and heights from 20 to 79. With x at most 1159 and y at
            // most 719, the furthest edges are 1278 and 798, inside the page.
            box->setSize(30 + random.bounded(90), 20 + random.bounded(60));
            box->setPos(random.bounded(1280 - 120), random.bounded(800 - 80));
            boxes.append(box);
        }
        page->validateNow();
        host.resize(1280, 800);
        host.show();
        host.setScrollPosition({0, 0});
        settle();
    }

    // More than one turn, because handling an event can post others.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

Fixture& fixture()
{
    // Built at the first call, which must come after `main` has made the QApplication. The
    // benchmarks share it, so each one puts back what it moved.
    static Fixture made;
    return made;
}

void RepaintWhole(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        f.host.viewport()->repaint();
}
BENCHMARK(RepaintWhole)->Unit(benchmark::kMillisecond);

void MoveOneBox(benchmark::State& state)
{
    Fixture& f = fixture();
    SketchBox* box = f.boxes.at(500);
    const QPointF home = box->pos();
    int step = 0;
    for (auto _ : state) {
        // Odd steps go 3 to the right and even ones back home, so every iteration is a real move.
        box->setPos(home + QPointF(++step % 2 ? 3 : 0, 0));
        QCoreApplication::processEvents();
    }
    box->setPos(home);
    Fixture::settle();
}
BENCHMARK(MoveOneBox)->Unit(benchmark::kMicrosecond);

void Pan(benchmark::State& state)
{
    Fixture& f = fixture();
    int step = 0;
    for (auto _ : state) {
        // Alternating +4 and -4 keeps the view near its start however many iterations run.
        const double d = ++step % 2 ? 4 : -4;
        f.host.panBy({d, d});
        QCoreApplication::processEvents();
    }
    f.host.setScrollPosition({0, 0});
    Fixture::settle();
}
BENCHMARK(Pan)->Unit(benchmark::kMicrosecond);

void ScaleSnapshot(benchmark::State& state)
{
    Fixture& f = fixture();
    f.host.beginPinch();
    int step = 0;
    for (auto _ : state) {
        // The factor cycles through 1.21 to 1.29 and then 1.20, so no two successive frames have
        // the same scale.
        f.host.updatePinch(1.2 + 0.01 * (++step % 10), QPointF(640, 400));
        f.host.viewport()->repaint();
    }
    f.host.endPinch();
    f.host.setZoom(1, QPointF());
    f.host.setScrollPosition({0, 0});
    Fixture::settle();
}
BENCHMARK(ScaleSnapshot)->Unit(benchmark::kMicrosecond);

void FindById(benchmark::State& state)
{
    Fixture& f = fixture();
    int i = 0;
    // The ids run box1 to box999 and then box0, all of which exist, so this times successful
    // lookups, including the making of the id string.
    for (auto _ : state)
        benchmark::DoNotOptimize(f.scene.componentById(QStringLiteral("box%1").arg(++i % 1000)));
}
BENCHMARK(FindById)->Unit(benchmark::kMicrosecond);

void HitTest(benchmark::State& state)
{
    Fixture& f = fixture();
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(f.scene.componentAt(QPointF(i * 37 % 1280, i * 53 % 800)));
    }
}
BENCHMARK(HitTest)->Unit(benchmark::kMicrosecond);

void BuildAndValidate(benchmark::State& state)
{
    // Called only for its effect: the shared `Services` exist before components are built here.
    fixture();
    for (auto _ : state) {
        // Its destructor deletes the boxes too, so the teardown is part of the time measured.
        UIComponent page;
        page.setSize(1280, 800);
        for (int i = 0; i < 1000; ++i) {
            auto* box = new SketchBox(&page);
            box->setSize(40 + i % 50, 20 + i % 30);
            // A grid of 40 columns and 25 rows, 32 apart: box 41 lands at (32, 32).
            box->setPos(QPoint(i % 40, i / 40) * 32);
            box->setStyle(QStringLiteral("backgroundColor"), 0xFFFFFF);
        }
        page.validateNow();
    }
}
BENCHMARK(BuildAndValidate)->Unit(benchmark::kMillisecond);

} // namespace

// The BENCHMARK macros have registered everything before `main` starts.
int main(int argc, char** argv)
{
    BenchProcess::prepare();
    QApplication app(argc, argv);
    BenchProcess::run(argc, argv);
    return 0;
}
