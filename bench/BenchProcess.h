#pragma once

// How every benchmark process starts and runs the benchmarks that its command line picks.

#include "platform/HugePages.h"

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace BenchProcess {

/// As the application runs: with the heap gathered into huge pages, and offscreen unless a platform is named. Before
/// the application object is made. The gathering thread is stopped and joined as the process exits.
inline void prepare()
{
    static const HugePages::Gatherer hugePages;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

/// Runs the registered benchmarks that the command line picks.
inline void run(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace BenchProcess
