// The editor canvas showing a screen of 1,000 visible buttons at 1280x800, drawn in software: one frame of
// dragging a selected button, of panning and of pinching, each the input event and the repaint it causes; and,
// to tell where a frame's time goes, a whole repaint, a one-pixel repaint and one guide-wide strip.
#include "base/ManageModel.h"
#include "base/Services.h"
#include "base/XmlIO.h"
#include "controls/core/ControlFactory.h"
#include "editor/CanvasViewport.h"
#include "editor/Editor.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/OperationCanvas.h"
#include "skinning/Fonts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

namespace {

QString screenOfButtons()
{
    QString controls;
    QRandomGenerator random(7);
    for (int i = 0; i < 1000; ++i) {
        controls += QStringLiteral(R"(<control name="Button" id="b%1"><data><label>Go %1</label></data>)"
                                   R"(<transform x="%2" y="%3" width="%4" height="%5" isAutoSize="false"/></control>)")
                        .arg(i)
                        .arg(random.bounded(1280 - 120))
                        .arg(random.bounded(800 - 80))
                        .arg(40 + random.bounded(80))
                        .arg(20 + random.bounded(30));
    }
    return u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"_qs + controls
        + u"</controls></page></pages><masterComponents/></wfcontent>"_qs;
}

struct Fixture {
    Services services;

    Fixture()
    {
        Fonts::registerApplicationFonts();
        WFControlModel& model = WFControlModel::instance();
        model.xmlThemes = WFModel::getXML(WFModel::tableData(u"themes.xml"_qs));
        model.xmlActions = WFModel::getXML(WFModel::tableData(u"actions.xml"_qs));
        ControlCatalogue::install();
        model.INT_MAX_PAGE_WIDTH = 4095;
        model.INT_MAX_PAGE_HEIGHT = 4095;
        model.setDocument(
            parseXml(screenOfButtons()).root, parseXml(u"<wfcomments/>"_qs).root, parseXml(u"<manifest/>"_qs).root);
        Editor& editor = Editor::instance();
        OperationServices::instance().canvas = &editor.operationCanvas();
        DataHelper::instance().addPage(editor.operationCanvas().createScreenView(model.xmlPages.firstElement(u"page")));
        model.setIsDocumentRendered(true);
        editor.widget()->resize(1280, 800);
        editor.widget()->show();
        editor.changeViewPage(0, std::nullopt, true);
        settle();
    }

    QWidget* surface() { return Editor::instance().canvas()->viewport(); }
    QPointF pixelOf(const QPointF& page)
    {
        CanvasViewport& v = Editor::instance().viewport();
        return v.holderToCanvas(v.pageToHolder(page));
    }
    void mouse(QEvent::Type type, const QPointF& at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, surface()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface(), &event);
    }
    void wheel(const QPoint& delta, Qt::KeyboardModifiers modifiers)
    {
        const QPointF at(640, 400);
        QWheelEvent event(
            at, surface()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface(), &event);
    }
    /// What the window system does at the end of a frame: paint what the events invalidated, and only that.
    void frame() { QCoreApplication::processEvents(); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void RepaintWhole(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        f.surface()->repaint();
}
BENCHMARK(RepaintWhole)->Unit(benchmark::kMillisecond);

// The fixed cost of a paint that touches the screen at a single pixel.
void RepaintPixel(benchmark::State& state)
{
    Fixture& f = fixture();
    const QPoint at = f.pixelOf(QPointF(1, 1)).toPoint();
    for (auto _ : state)
        f.surface()->repaint(QRect(at, QSize(1, 1)));
}
BENCHMARK(RepaintPixel)->Unit(benchmark::kMillisecond);

// What one guide line of a drag costs: a thin strip across the whole canvas and every control along it.
void RepaintStrip(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        f.surface()->repaint(QRect(640, 0, 5, 800));
}
BENCHMARK(RepaintStrip)->Unit(benchmark::kMillisecond);

void DragFrame(benchmark::State& state)
{
    Fixture& f = fixture();
    const XmlNode button = WFControlModel::instance().getControlXML(u"b500"_qs).firstElement(u"transform");
    const QPointF start
        = f.pixelOf(QPointF(button.attribute(u"x").toDouble() + 5, button.attribute(u"y").toDouble() + 5));
    f.mouse(QEvent::MouseButtonPress, start);
    int step = 0;
    for (auto _ : state) {
        ++step;
        f.mouse(QEvent::MouseMove, start + QPointF(step % 40, step % 30));
        f.frame();
    }
    f.mouse(QEvent::MouseButtonRelease, start);
    Fixture::settle();
}
BENCHMARK(DragFrame)->Unit(benchmark::kMillisecond);

void PanFrame(benchmark::State& state)
{
    Fixture& f = fixture();
    Editor::instance().setZoomPage(1.5);
    int step = 0;
    for (auto _ : state) {
        const int d = ++step % 2 ? 8 : -8;
        f.wheel(QPoint(d, d), Qt::NoModifier);
        f.frame();
    }
    Fixture::settle();
}
BENCHMARK(PanFrame)->Unit(benchmark::kMillisecond);

void PinchFrame(benchmark::State& state)
{
    Fixture& f = fixture();
    int step = 0;
    for (auto _ : state) {
        f.wheel(QPoint(0, ++step % 2 ? 30 : -30), Qt::ControlModifier);
        f.frame();
    }
    Fixture::settle();
}
BENCHMARK(PinchFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
