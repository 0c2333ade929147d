// SPDX-License-Identifier: MIT
// The view at 1920 x 1080 with the axes and 50 curves: a repaint of the whole
// canvas with every item on, and turning each item on or off, which paints
// the canvas again. Both are to stay within a frame, 16 ms.

#include <QImage>
#include <string>

#include "bench/benchmark_window.h"
#include "bench/benchmarks.h"
#include "view/view_options.h"

namespace kurvix::bench {

namespace {

constexpr QSize kFullHd{1920, 1080};
constexpr int kCurves = 50;

// The family of parabolas y = a·x² - 3x + 2 for a from -2.45 to 2.45, over the axes.
std::unique_ptr<TForm1> windowWithFiftyCurves()
{
    std::unique_ptr<TForm1> window = openWindow();
    window->canvas().setFixedSize(kFullHd);
    FormCore& core = window->core();
    core.invokeClick("Button2");
    core.invokeClick("N3");
    core.invokeClick("N7");
    for (int n = 0; n < kCurves; ++n) {
        core.panel().setText(ControlId::Edit1, std::to_string((n - kCurves / 2) / 10.0 + 0.05));
        core.panel().setText(ControlId::Edit2, "-3");
        core.panel().setText(ControlId::Edit3, "2");
        core.invokeClick("Button1");
    }
    ViewOptions every;
    for (const ViewItemInfo& item : kViewItems)
        every.set(item.item, true);
    core.setView(every);
    return window;
}

// The whole canvas painted as a repaint paints it.
void paintWholeCanvas(TForm1& window, QImage& frame)
{
    window.canvas().render(&frame);
    benchmark::ClobberMemory();
}

void repaintWithEveryItem(benchmark::State& state)
{
    const std::unique_ptr<TForm1> window = windowWithFiftyCurves();
    QImage frame(kFullHd, QImage::Format_RGB32);
    for (auto _ : state)
        paintWholeCanvas(*window, frame);
}

void repaintWithNoItem(benchmark::State& state)
{
    const std::unique_ptr<TForm1> window = windowWithFiftyCurves();
    window->core().setView({});
    QImage frame(kFullHd, QImage::Format_RGB32);
    for (auto _ : state)
        paintWholeCanvas(*window, frame);
}

// Each iteration turns the item on or off through its menu item, then paints.
void toggleItem(benchmark::State& state, ViewItem item)
{
    const std::unique_ptr<TForm1> window = windowWithFiftyCurves();
    QImage frame(kFullHd, QImage::Format_RGB32);
    const std::string menuItem(viewItemInfo(item).menuItem);
    for (auto _ : state) {
        window->core().click(menuItem);
        paintWholeCanvas(*window, frame);
    }
}

}  // namespace

std::vector<Comparison> registerViewBenchmarks()
{
    benchmark::RegisterBenchmark("view/repaint/every-item", repaintWithEveryItem)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("view/repaint/no-item", repaintWithNoItem)->Unit(benchmark::kMillisecond);
    for (const ViewItemInfo& info : kViewItems)
        benchmark::RegisterBenchmark(("view/toggle/" + std::string(info.name)).c_str(), toggleItem, info.item)
            ->Unit(benchmark::kMillisecond);
    return {};
}

}  // namespace kurvix::bench
