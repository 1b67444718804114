// Whole documents of controls of a realistic mix of kinds: opening one screen of 1,000 controls and showing it
// in the editor at 1280x800; opening 100 and 1,000 screens of 100 controls; saving the 100 screens as a package;
// exporting them as PDF; and 50 rounds of opening, editing and closing a document. An open reports how long it
// took to build the views (`build_ms`) and then to show the first screen (`show_ms`). Memory is the process's
// resident size, reported in MB as `rss_mb` (after the run) and `grown_mb` (over the run).
#include "BenchProcess.h"
#include "EditorWorkspace.h"
#include "MockupContent.h"

#include "base/ManageModel.h"
#include "base/Services.h"
#include "base/XmlIO.h"
#include "controls/core/ControlFactory.h"
#include "controls/core/IWFControl.h"
#include "editor/Editor.h"
#include "editor/EditorOperations.h"
#include "export/WFExport.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/OperationCanvas.h"
#include "operations/UndoRedoManager.h"
#include "platform/Zip.h"
#include "skinning/Fonts.h"
#include "storage/AIRWebController.h"
#include "storage/DocumentPackage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using EditorWorkspace::residentMb;

/// The application's services with an editor of 1280x800 on screen and no document.
struct Workspace {
    Services services;

    Workspace()
    {
        EditorWorkspace::prepare();
        EditorWorkspace::showEditor();
    }

    /// How long the last `open` took to build the views, and then to show the first screen.
    struct Times {
        double buildMs = 0;
        double showMs = 0;
    };

    /// Opens the document as rendering does: a view for each screen, then the first shown and painted.
    static Times open(const XmlNode& content)
    {
        QElapsedTimer clock;
        clock.start();
        EditorWorkspace::build(content);
        Times times;
        times.buildMs = double(clock.nsecsElapsed()) / 1e6;
        Editor::instance().changeViewPage(0, std::nullopt, true);
        settle();
        times.showMs = double(clock.nsecsElapsed()) / 1e6 - times.buildMs;
        return times;
    }
    static void close() { EditorWorkspace::close(); }
    static void settle() { EditorWorkspace::settle(); }
};

std::unique_ptr<Workspace> workspace;

Workspace& theWorkspace()
{
    if (!workspace)
        workspace = std::make_unique<Workspace>();
    return *workspace;
}

void Open(benchmark::State& state)
{
    theWorkspace();
    const int screens = int(state.range(0));
    const int perScreen = int(state.range(1));
    const double before = residentMb();
    for (auto _ : state) {
        state.PauseTiming();
        const XmlNode content = MockupContent::content(screens, perScreen);
        state.ResumeTiming();
        const Workspace::Times times = Workspace::open(content);
        state.PauseTiming();
        state.counters["build_ms"] = times.buildMs;
        state.counters["show_ms"] = times.showMs;
        state.counters["rss_mb"] = residentMb();
        state.counters["grown_mb"] = residentMb() - before;
        QElapsedTimer clock;
        clock.start();
        Workspace::close();
        state.counters["close_ms"] = double(clock.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
}

// As the File menu's Save of a local document does: the three parts written into the work folder, which is then
// zipped into the package in the documents folder. The package must read back as the document that was saved.
void SaveOpenDocument(benchmark::State& state)
{
    theWorkspace();
    Workspace::open(MockupContent::content(int(state.range(0)), 100));
    const QTemporaryDir folder;
    ManageModel& session = ManageModel::instance();
    session.setAppStorageDirectory(folder.filePath(u"private"_qs));
    session.strUserDocumentsDirectory = folder.path();
    session.strAndroidDocsDirectoryName = u"Documents"_qs;
    session.strAppType = u"wfp"_qs;
    session.arrDocFileExtensions = {u"wfp"_qs};
    session.strDocName = u"Mockup"_qs;
    AIRWebController storage;
    if (!storage.setTemporaryFolder(AIRWebController::workFolderPath()).ok()) {
        state.SkipWithError("no work folder");
        return;
    }
    const WFControlModel& model = WFControlModel::instance();
    for (auto _ : state) {
        const QList<PackagePart> parts = {PackagePart::ofXml(u"content.xml"_qs, model.xmlContent),
            PackagePart::ofXml(u"comments.xml"_qs, model.xmlComments),
            PackagePart::ofXml(u"META-INF/manifest.xml"_qs, model.xmlDocManifest)};
        if (!storage.updateLocalFileData(parts).ok())
            state.SkipWithError("the package was not written");
    }
    state.counters["package_kb"] = double(QFileInfo(storage.currentFile()).size()) / 1024;
    const XmlNode reread
        = parseXml(Zip::readFile(storage.currentFile()).data(u"content.xml"_qs), {.keepWhitespace = false}).root;
    if (!reread.sameContentAs(model.xmlContent))
        state.SkipWithError("the saved document reads back otherwise");
    storage.setTemporaryFolder({});
    Workspace::close();
}

void ExportPdf(benchmark::State& state)
{
    theWorkspace();
    Workspace::open(MockupContent::content(int(state.range(0)), 100));
    const QTemporaryDir folder;
    for (auto _ : state) {
        WFExport exporter;
        exporter.setDestinationFolder(folder.path());
        bool succeeded = false;
        QObject::connect(&exporter, &WFExport::fileExportComplete,
            [&succeeded](const ExportResult& result) { succeeded = result.succeeded(); });
        exporter.createPDF();
        if (!succeeded)
            state.SkipWithError("the export failed");
    }
    Workspace::close();
}

// One round opens a document of 10 screens of 100 controls, relabels the buttons of the shown one and closes it;
// `grown_mb` is what the rounds after the first added.
void OpenEditCloseRounds(benchmark::State& state)
{
    theWorkspace();
    const auto round = [] {
        Workspace::open(MockupContent::content(10, 100));
        const XmlNode shown = WFControlModel::instance().xmlPages.firstElement(u"page");
        QStringList buttons;
        for (const XmlNode& control : shown.descendants(u"control"))
            if (control.attribute(u"name") == u"Button")
                buttons.append(control.attribute(u"id"));
        for (UIComponent* view : Editor::instance().controlViewsById(buttons))
            if (auto* control = dynamic_cast<IWFControl*>(view))
                control->setWFProperty(u"label"_qs, u"Changed"_qs);
        Workspace::settle();
        Workspace::close();
    };
    for (auto _ : state) {
        round();
        const double afterFirst = residentMb();
        for (int i = 1; i < 50; ++i)
            round();
        state.counters["first_mb"] = afterFirst;
        state.counters["grown_mb"] = residentMb() - afterFirst;
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchProcess::prepare();
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("Open", Open)
        ->Args({1, 1000})
        ->Args({100, 100})
        ->Args({1000, 100})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveOpenDocument", SaveOpenDocument)->Arg(100)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ExportPdf", ExportPdf)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenEditCloseRounds", OpenEditCloseRounds)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    BenchProcess::run(argc, argv);
    workspace.reset();
    return 0;
}
