/*
 * Times the conversion of a generated mockup of 750 controls from XML text to the application's
 * own nodes, once there and back and once inward only. Both benchmarks build the same text before
 * their timed loops; each iteration parses it afresh and converts it with a new
 * `ManagerConversion`, whose signal hands the result to a lambda. The gap between the two times is
 * thus roughly the cost of converting back and writing the XML.
 */
#include "BenchProcess.h"

#include "base/XmlIO.h"
#include "bmml/ManagerConversion.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

const char* const kTypes[] = {"HSlider", "ProgressBar", "HRule", "VRule", "Map", "Switch", "ScratchOut",
    "iPhoneKeyboard", "BarChart", "VerticalScrollBar"};

/// A screen of 750 controls: 600 at the top, and 30 groups of five, some nested, with sizes of -1 and
/// escaped custom ids.
QByteArray screenOf750()
{
    QByteArray text = "<mockup version=\"1.0\" skin=\"sketch\"><controls>";
    int n = 0;
    // Captures `n` by reference, so ids, types and sizes run on across top-level and grouped
    // controls: `n` = 12 gives id 13, type `HRule` and a size of -1, as 12 divides by three.
    auto control = [&](int x, int y) {
        const char* type = kTypes[n % std::size(kTypes)];
        QByteArray c = "<control controlID=\"" + QByteArray::number(n + 1)
            + "\" controlTypeID=\"com.vezizuza.mockups::" + type + "\" x=\"" + QByteArray::number(x) + "\" y=\""
            + QByteArray::number(y) + "\" w=\"" + (n % 3 ? "120" : "-1") + "\" h=\"" + (n % 3 ? "24" : "-1")
            + "\" measuredW=\"120\" measuredH=\"24\" zOrder=\"" + QByteArray::number(n)
            + "\"><controlProperties><value>40</value><color>16711680</color>" + "<customID>control%20"
            + QByteArray::number(n) + "</customID></controlProperties></control>";
        ++n;
        return c;
    };
    // Rows of 40 at a pitch of 30: `i` = 85 lands at x 150, y 60.
    for (int i = 0; i < 600; ++i)
        text += control(i % 40 * 30, i / 40 * 30);
    for (int g = 0; g < 30; ++g) {
        QByteArray members;
        for (int m = 0; m < 4; ++m)
            members += control(m * 10, m * 5);
        // The fifth control of the group sits one level deeper, in a group of its own.
        QByteArray inner = "<control controlTypeID=\"__group__\" x=\"5\" y=\"5\" w=\"50\" h=\"50\" zOrder=\"9\">"
                           "<groupChildrenDescriptors>"
            + control(1, 1) + "</groupChildrenDescriptors></control>";
        // Groups take `zOrder` 700 to 729, clear of the 0 to 599 of the top-level controls.
        text += "<control controlTypeID=\"__group__\" x=\"" + QByteArray::number(g * 20)
            + "\" y=\"900\" w=\"-1\" h=\"-1\" "
              "measuredW=\"100\" measuredH=\"100\" zOrder=\""
            + QByteArray::number(700 + g) + "\"><groupChildrenDescriptors>" + members + inner
            + "</groupChildrenDescriptors></control>";
    }
    return text + "</controls></mockup>";
}

void BM_ImportAndExport750Controls(benchmark::State& state)
{
    const QByteArray file = screenOf750();
    for (auto _ : state) {
        const XmlParseResult parsed = parseXml(file, {.keepWhitespace = false});
        ManagerConversion importer;
        XmlNode controls;
        // Connected before the parse, and without a context object, so the lambda runs directly
        // inside the emitting call; `controls` must be filled by the time `parseToMockUP` returns,
        // as the next lines use it.
        QObject::connect(&importer, &ManagerConversion::parserCompleteEvent, [&](const XmlNode& c) { controls = c; });
        importer.parseToMockUP(parsed.root);
        XmlNode page = XmlNode::element(QStringLiteral("page"));
        page.appendChild(controls);
        ManagerConversion exporter;
        const XmlNode mockup = exporter.convertToVezizuzae(page);
        benchmark::DoNotOptimize(writeXml(mockup));
    }
}
BENCHMARK(BM_ImportAndExport750Controls)->Unit(benchmark::kMillisecond);

void BM_Import750Controls(benchmark::State& state)
{
    const QByteArray file = screenOf750();
    for (auto _ : state) {
        const XmlParseResult parsed = parseXml(file, {.keepWhitespace = false});
        ManagerConversion importer;
        int count = 0;
        QObject::connect(
            &importer, &ManagerConversion::parserCompleteEvent, [&](const XmlNode& c) { count = c.childCount(); });
        importer.parseToMockUP(parsed.root);
        // Keeps the compiler from dropping the result as unused; it stays 0 if the signal never
        // came.
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_Import750Controls)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchProcess::prepare();
    QCoreApplication app(argc, argv);
    BenchProcess::run(argc, argv);
    return 0;
}
