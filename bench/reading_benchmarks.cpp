// SPDX-License-Identifier: MIT
// Reading a curve: each kind's key points over its columns, and a table of
// 10,000 rows. The goals: key points within 50 ms, a table within 100 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "bench/benchmarks.h"
#include "bench/kind_cases.h"
#include "input/control_layout.h"
#include "input/unit_length_setting.h"
#include "reading/key_points.h"
#include "reading/value_table.h"

namespace kurvix::bench {

namespace {

CurveFormula formulaOf(const KindCase& kindCase)
{
    return {kindCase.kind, coefficientsOf(kindCase), kStartingUnitLength, kStartingClientSize.width / 2.0,
            kStartingClientSize.height / 2.0};
}

void keyPointsOfCase(benchmark::State& state, const KindCase& kindCase)
{
    const CurveFormula curve = formulaOf(kindCase);
    for (auto _ : state)
        benchmark::DoNotOptimize(keyPoints(curve));
    state.counters["points"] = static_cast<double>(keyPoints(curve).size());
}

// From -50 to 49.99 by 0.01: 10,000 rows.
void tableOfCase(benchmark::State& state, const KindCase& kindCase)
{
    const CurveFormula curve = formulaOf(kindCase);
    const TableRange range{"-50", "49.99", "0.01"};
    for (auto _ : state)
        benchmark::DoNotOptimize(valueTable(curve, range, '.'));
    const auto table = valueTable(curve, range, '.');
    if (const auto* rows = std::get_if<std::vector<TableRow>>(&table))
        state.counters["rows"] = static_cast<double>(rows->size());
}

}  // namespace

std::vector<Comparison> registerReadingBenchmarks()
{
    for (const KindCase& kindCase : kKindCases) {
        benchmark::RegisterBenchmark(("reading/key-points/" + std::string(kindCase.name)).c_str(), keyPointsOfCase,
                                     kindCase)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("reading/table/" + std::string(kindCase.name)).c_str(), tableOfCase, kindCase)
            ->Unit(benchmark::kMillisecond);
    }
    return {};
}

}  // namespace kurvix::bench
