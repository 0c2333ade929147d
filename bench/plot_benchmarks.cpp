// SPDX-License-Identifier: MIT
// Each kind's plot command through the window's canvas, against the same
// formulas in plain long double arithmetic drawing through the same canvas;
// and both again on a surface that drops every pixel, which leaves the
// arithmetic alone.

#include <array>
#include <optional>
#include <string>

#include "bench/benchmark_window.h"
#include "bench/benchmarks.h"
#include "bench/kind_cases.h"
#include "input/control_layout.h"
#include "input/plot_command.h"
#include "input/unit_length_setting.h"

namespace kurvix::bench {

namespace {

// The goal for the plot command through the window's canvas.
constexpr double kGoal = 2.0;
constexpr std::int32_t kUnitLength = kStartingUnitLength;

// The pixels the plot command sets, or none if the unchecked formulas set
// others: then the comparison would be meaningless.
std::int64_t pointsDrawnAlike(const KindCase& kindCase)
{
    const CaseDrawings drawings = drawBothWays(kindCase);
    return drawings.checked == drawings.unchecked ? static_cast<std::int64_t>(drawings.checked.size()) : 0;
}

// Keeps nothing of the pixels but a sum of their coordinates.
class DiscardingSurface final : public Surface {
public:
    std::int32_t clientWidth() const override { return kStartingClientSize.width; }
    std::int32_t clientHeight() const override { return kStartingClientSize.height; }
    void setPixel(std::int32_t x, std::int32_t y, Color) override
    {
        coordinateSum_ += static_cast<std::int64_t>(x) + y;
        benchmark::DoNotOptimize(coordinateSum_);
    }

private:
    std::int64_t coordinateSum_ = 0;
};

// Times `plot` with the kind selected and its fields typed in, counting the
// points drawn.
template <typename Plot>
void timePlot(benchmark::State& state, const KindCase& kindCase, Plot plot)
{
    const std::int64_t points = pointsDrawnAlike(kindCase);
    if (points == 0) {
        state.SkipWithError("the unchecked formulas draw other pixels than the plot command");
        return;
    }
    for (auto _ : state)
        plot();
    state.SetItemsProcessed(state.iterations() * points);
}

void plotCommandOnCanvas(benchmark::State& state, const KindCase& kindCase)
{
    const std::unique_ptr<TForm1> window = openWindow();
    enter(kindCase, window->core().panel());
    timePlot(state, kindCase, [&] { window->core().invokeClick("Button1"); });
}

void uncheckedOnCanvas(benchmark::State& state, const KindCase& kindCase)
{
    const std::unique_ptr<TForm1> window = openWindow();
    const ReadCase read = readCase(kindCase);
    timePlot(state, kindCase, [&] { plotUnchecked(kindCase, window->canvas(), kUnitLength, read); });
}

void plotCommandAlone(benchmark::State& state, const KindCase& kindCase)
{
    Panel panel;
    enter(kindCase, panel);
    DiscardingSurface surface;
    timePlot(state, kindCase, [&] { plotSelectedKind(panel, surface, kUnitLength, '.'); });
}

void uncheckedAlone(benchmark::State& state, const KindCase& kindCase)
{
    const ReadCase read = readCase(kindCase);
    DiscardingSurface surface;
    timePlot(state, kindCase, [&] { plotUnchecked(kindCase, surface, kUnitLength, read); });
}

using PlotBenchmark = void (*)(benchmark::State&, const KindCase&);

void registerPair(std::vector<Comparison>& comparisons, const std::string& subject, const KindCase& kindCase,
                  PlotBenchmark checked, PlotBenchmark unchecked, std::optional<double> goal)
{
    benchmark::RegisterBenchmark((subject + "/checked").c_str(), checked, kindCase)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((subject + "/unchecked").c_str(), unchecked, kindCase)->Unit(benchmark::kMicrosecond);
    comparisons.push_back({subject, subject + "/checked", subject + "/unchecked", goal});
}

}  // namespace

std::vector<Comparison> registerPlotBenchmarks()
{
    std::vector<Comparison> comparisons;
    for (const KindCase& kindCase : kKindCases)
        registerPair(comparisons, "plot/" + std::string(kindCase.name), kindCase, plotCommandOnCanvas,
                     uncheckedOnCanvas, kGoal);
    // Without the canvas's share, what the checks cost the arithmetic itself.
    for (const KindCase& kindCase : kKindCases)
        registerPair(comparisons, "arithmetic/" + std::string(kindCase.name), kindCase, plotCommandAlone,
                     uncheckedAlone, std::nullopt);
    return comparisons;
}

}  // namespace kurvix::bench
