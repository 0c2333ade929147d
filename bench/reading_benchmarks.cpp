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
    return {kindCase.kind, readCase(kindCase).k, kStartingUnitLength, kStartingClientSize.width / 2.0,
            kStartingClientSize.height / 2.0};
}

void keyPointsOfCase(benchmark::State& state, const KindCase& kindCase)
{
    const CurveFormula curve = formulaOf(kindCase);
    for (auto _ : state)
        benchmark::DoNotOptimize(keyPoints(curve));
    state.counters["points"] = static_cast<double>(keyPoints(curve).size());
}

// From -50 to 49.99 by 0.01: 10,000 rows; half as many x for the conic's
// two rows each.
void tableOfCase(benchmark::State& state, const KindCase& kindCase)
{
    const CurveFormula curve = formulaOf(kindCase);
    const TableRange range = branchCount(curve) == 1 ? TableRange{"-50", "49.99", "0.01"}
                                                     : TableRange{"-25", "24.99", "0.01"};
    for (auto _ : state)
        benchmark::DoNotOptimize(valueTable(curve, range, '.'));
    const auto table = valueTable(curve, range, '.');
    if (const auto* rows = std::get_if<std::vector<TableRow>>(&table))
        state.counters["rows"] = static_cast<double>(rows->size());
}

// The most a curve gives to read: a sine with a zero or an extremum between
// almost every two of its 601 columns, and an ellipse whose columns span the
// widest client area there is.
void keyPointsOfTheHardest(benchmark::State& state)
{
    const CurveFormula sine{FunctionKind::Sine, {1, 30, 0, 0}, kStartingUnitLength, 316.5, 320};
    const CurveFormula ellipse{FunctionKind::ConicSection, {1e12, 9}, kStartingUnitLength, 65535 / 2.0, 320};
    for (auto _ : state) {
        benchmark::DoNotOptimize(keyPoints(sine));
        benchmark::DoNotOptimize(keyPoints(ellipse));
    }
    state.counters["points"] = static_cast<double>(keyPoints(sine).size() + keyPoints(ellipse).size());
}

}  // namespace

std::vector<Comparison> registerReadingBenchmarks()
{
    benchmark::RegisterBenchmark("read/key-points/hardest", keyPointsOfTheHardest)->Unit(benchmark::kMillisecond);
    for (const KindCase& kindCase : kKindCases) {
        if (hasTypedFormula(kindCase))
            continue;
        benchmark::RegisterBenchmark(("read/key-points/" + std::string(kindCase.name)).c_str(), keyPointsOfCase,
                                     kindCase)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("read/table/" + std::string(kindCase.name)).c_str(), tableOfCase, kindCase)
            ->Unit(benchmark::kMillisecond);
    }
    return {};
}

}  // namespace kurvix::bench
