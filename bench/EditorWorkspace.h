#pragma once

// What the benchmarks of whole documents share: the editor on screen at 1280x800, a document's screens built as
// rendering builds them, the document closed again, the process's memory, and how each benchmark is registered.

#include "MockupContent.h"

#include "base/XmlIO.h"
#include "editor/Editor.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/OperationCanvas.h"
#include "operations/UndoRedoManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace EditorWorkspace {

/// What the event loop does between frames, three times over, so that everything that waits on it has run.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

/// The process's resident memory in MB.
inline double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

/// The controls and the page size of the benchmarks' documents, and the editor's operations on its canvas.
inline void prepare()
{
    MockupContent::prepareControls();
    WFControlModel& model = WFControlModel::instance();
    model.INT_MAX_PAGE_WIDTH = 4095;
    model.INT_MAX_PAGE_HEIGHT = 4095;
    OperationServices::instance().canvas = &Editor::instance().operationCanvas();
}

/// Shows the editor at 1280x800 and lets it come to rest.
inline void showEditor()
{
    QWidget* window = Editor::instance().widget();
    window->resize(1280, 800);
    window->show();
    settle();
}

/// Takes the document into the model and builds a view for each of its screens, as rendering does; the first is
/// still to be shown.
inline void build(const XmlNode& content)
{
    WFControlModel& model = WFControlModel::instance();
    model.setDocument(content, parseXml(u"<wfcomments/>"_qs).root, parseXml(u"<manifest/>"_qs).root);
    Editor& editor = Editor::instance();
    for (const XmlNode& page : model.xmlPages.elements(u"page"))
        DataHelper::instance().addPage(editor.operationCanvas().createScreenView(page));
    model.setIsDocumentRendered(true);
}

/// As closing a document does.
inline void close()
{
    WFControlModel::instance().clear();
    UndoRedoManager::instance().clearStack();
    Editor::instance().clear();
    settle();
    // Views go with `deleteLater`, which only an event loop of their own would otherwise get to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Registers a benchmark over `controls` in milliseconds, timed by hand when `manual`, for `iterations` when that
/// is given. `PLANDRA_BENCH_ITERATIONS` fixes the iterations of every one, for counting instructions under a
/// profiler.
inline void add(const char* name, void (*run)(benchmark::State&), int controls, bool manual, int iterations = 0)
{
    auto* b = benchmark::RegisterBenchmark(name, run)->Arg(controls)->Unit(benchmark::kMillisecond);
    if (manual)
        b->UseManualTime();
    if (const int fixed = qEnvironmentVariableIntValue("PLANDRA_BENCH_ITERATIONS"); fixed > 0)
        b->Iterations(fixed);
    else if (iterations > 0)
        b->Iterations(iterations);
}

} // namespace EditorWorkspace
