// Feeds every kept input of a fuzz target to its entry function, as the fuzzer did when the input found a
// fault: `fuzz_regressions TARGET FOLDER...`. A crash, a sanitizer report or a leak fails the run.
#include "FuzzEntries.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) { }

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
            entry(file.readAll());
            ++fed;
        }
    }
    std::printf("%d inputs\n", fed);
    return fed > 0 ? 0 : 1;
}
