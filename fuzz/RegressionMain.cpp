// Feeds every kept input of a fuzz target to its entry function, as the fuzzer did when the input found a
// fault: `fuzz_regressions TARGET FOLDER...`. A crash, a sanitizer report or a leak fails the run, and so does
// an input that keeps the entry busy for longer than `kMaxInputMs`.
#include "FuzzEntries.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) { }

// Three times the fuzzer's own timeout, so that a run under the sanitizers has room.
constexpr qint64 kMaxInputMs = 30000;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qInstallMessageHandler(dropMessage);
    const QStringList arguments = QCoreApplication::arguments();
    const FuzzEntries::Entry entry = arguments.size() > 2 ? FuzzEntries::byName(arguments.at(1)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "usage: fuzz_regressions TARGET FOLDER...\n");
        return 2;
    }
    int fed = 0;
    for (const QString& folder : arguments.mid(2)) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            std::printf("%s\n", qPrintable(file.fileName()));
            std::fflush(stdout);
            QElapsedTimer clock;
            clock.start();
            entry(file.readAll());
            if (clock.elapsed() > kMaxInputMs) {
                std::fprintf(stderr, "%s kept the entry busy for %lld ms\n", qPrintable(file.fileName()),
                    qint64(clock.elapsed()));
                return 1;
            }
            ++fed;
        }
    }
    std::printf("%d inputs\n", fed);
    return fed > 0 ? 0 : 1;
}
