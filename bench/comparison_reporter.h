// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kurvix::bench {

// Two benchmarks of the same run to be set against each other: how many times
// the reference's time the measured one takes, and the most it should take if
// there is a goal.
struct Comparison {
    std::string subject;
    std::string measured;   // benchmark names
    std::string reference;
    std::optional<double> goal;
};

// The console's usual table, then one line per comparison whose benchmarks
// both ran: their median CPU times per iteration (over the repetitions, or the
// reported median when only aggregates are shown) and the ratio.
class ComparisonReporter final : public benchmark::ConsoleReporter {
public:
    explicit ComparisonReporter(std::vector<Comparison> comparisons);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::optional<double> medianSecondsOf(const std::string& name) const;

    std::vector<Comparison> comparisons_;
    // CPU seconds per iteration, by benchmark: of each repetition, and the median
    std::map<std::string, std::vector<double>> cpuSeconds_;
    std::map<std::string, double> medianCpuSeconds_;
};

}  // namespace kurvix::bench
