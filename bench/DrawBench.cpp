// What drawing the controls costs: one screen of 1,000 controls of a realistic mix of kinds, shown in the editor,
// drawn whole into an image at zooms of 100 %, 130 % and 200 % with every picture cache of the scene switched off,
// so that each iteration draws every control and all its parts again, as the first paint of a screen and a sharp
// redraw after a pinch do. `DrawScreen/ZOOM/1` forgets the kept stroke pictures before each drawing, as a first
// paint at a new zoom finds them; `DrawScreen/ZOOM/0` keeps them, as drawing again at the same zoom does.
// PLANDRA_BENCH_NO_STROKE_CACHE=1 strokes every outline directly, for comparison; PLANDRA_BENCH_SAVE=FOLDER
// saves the last drawing of each.
#include "BenchProcess.h"
#include "MockupContent.h"

#include "base/Services.h"
#include "base/XmlIO.h"
#include "controls/core/ControlFactory.h"
#include "editor/Editor.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/OperationCanvas.h"
#include "skinning/Fonts.h"
#include "skinning/StrokeCache.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UIScene.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

/// Every view and part of the scene drawn directly, each time it is painted.
void dropPictures(QGraphicsItem* item)
{
    item->setCacheMode(QGraphicsItem::NoCache);
    if (QGraphicsObject* object = item->toGraphicsObject())
        if (auto* component = qobject_cast<UIComponent*>(object))
            component->setChildrenFromPictures(false);
    for (QGraphicsItem* child : item->childItems())
        dropPictures(child);
}

/// The application's services with one screen of 1,000 controls shown in an editor of 1280x800.
struct Screen {
    Services services;

    Screen()
    {
        MockupContent::prepareControls();
        WFControlModel& model = WFControlModel::instance();
        Editor& editor = Editor::instance();
        OperationServices::instance().canvas = &editor.operationCanvas();
        editor.widget()->resize(1280, 800);
        editor.widget()->show();
        settle();
        const XmlNode content = MockupContent::content(1, 1000);
        model.setDocument(content, parseXml(u"<wfcomments/>"_qs).root, parseXml(u"<manifest/>"_qs).root);
        for (const XmlNode& page : model.xmlPages.elements(u"page"))
            DataHelper::instance().addPage(editor.operationCanvas().createScreenView(page));
        model.setIsDocumentRendered(true);
        editor.changeViewPage(0, std::nullopt, true);
        settle();
        page = editor.pageView();
        dropPictures(page);
        settle();
    }

    UIComponent* page = nullptr;
};

std::unique_ptr<Screen> screen;

/// One whole drawing of the screen; a function of its own, so that a profiler can count it alone.
[[gnu::noinline]] void drawInto(QImage& image, const QRectF& source)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    screen->page->scene()->render(&painter, QRectF(QPointF(), image.size()), source);
}

void DrawScreen(benchmark::State& state)
{
    if (!screen)
        screen = std::make_unique<Screen>();
    const qreal zoom = qreal(state.range(0)) / 100;
    const bool cold = state.range(1) != 0;
    const QRectF source = screen->page->mapRectToScene(QRectF(0, 0, 1280, 800));
    QImage image((source.size() * zoom).toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            StrokeCache::clear();
            state.ResumeTiming();
        }
        drawInto(image, source);
    }
    if (qEnvironmentVariableIsSet("PLANDRA_BENCH_SAVE"))
        image.save(qEnvironmentVariable("PLANDRA_BENCH_SAVE") + QStringLiteral("/screen-%1.png").arg(state.range(0)));
}
BENCHMARK(DrawScreen)->ArgsProduct({{100, 130, 200}, {1, 0}})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchProcess::prepare();
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("PLANDRA_BENCH_NO_STROKE_CACHE"))
        StrokeCache::setEnabled(false);
    BenchProcess::run(argc, argv);
    screen.reset();
    return 0;
}
