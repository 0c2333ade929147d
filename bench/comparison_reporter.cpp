// SPDX-License-Identifier: MIT
#include "bench/comparison_reporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace kurvix::bench {

namespace {

// Collects CPU times while the benchmarks run and prints the ratios at the end. ReportRuns files
// each run's seconds under its function name, medianSecondsOf reduces them to one value, and
// Finalize looks up both names of each comparison. Those names must therefore equal the registered
// ones exactly.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Of 4 sorted values, middle is 2 and indices 1 and 2 are averaged; of 5, index 2 is taken.
    // The list must not be empty.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

ComparisonReporter::ComparisonReporter(std::vector<Comparison> comparisons)
    : benchmark::ConsoleReporter(OO_Tabular), comparisons_(std::move(comparisons))
{
}

void ComparisonReporter::ReportRuns(const std::vector<Run>& runs)
{
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        // The adjusted time is per iteration in the run's display unit: 250 microseconds / 1e6
        // gives 0.00025 s, so runs with different units can be compared.
        const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Iteration)
            cpuSeconds_[run.run_name.function_name].push_back(seconds);
        else if (run.aggregate_name == "median")
            medianCpuSeconds_[run.run_name.function_name] = seconds;
    }
}

std::optional<double> ComparisonReporter::medianSecondsOf(const std::string& name) const
{
    // A reported median wins over one worked out from the repetitions.
    if (const auto median = medianCpuSeconds_.find(name); median != medianCpuSeconds_.end())
        return median->second;
    if (const auto times = cpuSeconds_.find(name); times != cpuSeconds_.end())
        return medianOf(times->second);
    return std::nullopt;
}

void ComparisonReporter::Finalize()
{
    std::ostream& out = GetOutputStream();
    out << "\nMedian CPU time per iteration        measured     reference    ratio   goal\n";
    for (const Comparison& comparison : comparisons_) {
        const std::optional<double> measured = medianSecondsOf(comparison.measured);
        const std::optional<double> reference = medianSecondsOf(comparison.reference);
        // Either one is missing when its benchmark was filtered out or ended in an error.
        if (!measured || !reference)
            continue;
        const double measuredMicros = *measured * 1e6;
        const double referenceMicros = *reference * 1e6;
        const double ratio = measuredMicros / referenceMicros;
        char line[256];
        std::snprintf(line, sizeof line, "%-30s %10.1f us %10.1f us %7.2fx", comparison.subject.c_str(),
                      measuredMicros, referenceMicros, ratio);
        out << line;
        if (comparison.goal)
            out << "  <= " << *comparison.goal << "x " << (ratio <= *comparison.goal ? "met" : "MISSED");
        out << '\n';
    }
    benchmark::ConsoleReporter::Finalize();
}

}  // namespace kurvix::bench
