// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

// Runs the benchmarks the command line selects, as the library's own main
// would, for a program that sets Qt up first; returns the exit code.
inline int RunBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
