// One libFuzzer target: an offscreen application made once, then every input given to one entry function.
#include "FuzzEntries.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

namespace {

/// Hostile input makes the parsers warn; the warnings are expected and only slow the run down.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) { }

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer leaves through exit(), after Qt's thread data is gone.
    new QApplication(*argc, *argv);
    qInstallMessageHandler(dropMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzEntries::PLANDRA_FUZZ_ENTRY(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
