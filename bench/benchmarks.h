// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "bench/comparison_reporter.h"

namespace kurvix::bench {

// Each registers its benchmarks and returns the comparisons to report.
std::vector<Comparison> registerPlotBenchmarks();
std::vector<Comparison> registerCanvasBenchmarks();
std::vector<Comparison> registerDemonstrationBenchmark();
std::vector<Comparison> registerPictureFileBenchmarks();
std::vector<Comparison> registerUndoBenchmarks();
std::vector<Comparison> registerReadingBenchmarks();
std::vector<Comparison> registerTypedFunctionBenchmarks();
std::vector<Comparison> registerViewBenchmarks();
std::vector<Comparison> registerWindowUndoBenchmark();

}  // namespace kurvix::bench
