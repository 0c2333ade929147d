// Blanking and the axes through the window's canvas, against writing the same
// pixels straight into the same picture.

#include <QRegion>
#include <algorithm>
#include <functional>

#include "bench/benchmark_window.h"
#include "bench/benchmarks.h"
#include "plot/canvas_commands.h"
#include "tests/recording_surface.h"

namespace kurvix::bench {

namespace {

constexpr double kBlankingGoal = 3.0;
constexpr std::int32_t kUnitLength = 20;

using Draw = std::function<void()>;

// Whether `command` through the canvas and `direct` leave the same picture.
bool drawAlike(QImage& picture, const Draw& command, const Draw& direct)
{
    picture.fill(0);
    command();
    const QImage drawn = picture.copy();
    picture.fill(0);
    direct();
    return picture == drawn;
}

void timeAgainstCommand(benchmark::State& state, TForm1& window, const char* menuItem, const Draw& direct)
{
    const Draw command = [&] { window.core().invokeClick(menuItem); };
    if (!drawAlike(pictureOf(window), command, direct)) {
        state.SkipWithError("the direct drawing differs from the command's");
        return;
    }
    for (auto _ : state) {
        direct();
        benchmark::ClobberMemory();
    }
}

// Fills rectangle by rectangle, row by row, as fast as an image is filled.
Draw directFill(TForm1& window, const QRegion& region, Color color)
{
    const QRgb value = window.canvas().resolved(color);
    return [&picture = pictureOf(window), region, value] {
        for (const QRect& rect : region)
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
                std::fill(line + rect.left(), line + rect.right() + 1, value);
            }
    };
}

// Sets each pixel of `pixels` that the canvas shows, one by one in their order.
Draw directPixels(TForm1& window, const std::vector<testing::Pixel>& pixels)
{
    struct Point {
        int x;
        int y;
        QRgb value;
    };
    std::vector<Point> points;
    const QRegion shown = shownPart(window, window.canvas().rect());
    for (const testing::Pixel& pixel : pixels)
        if (shown.contains(QPoint(pixel.x, pixel.y)))
            points.push_back({pixel.x, pixel.y, window.canvas().resolved(pixel.color)});
    return [&picture = pictureOf(window), points] {
        for (const Point& point : points)
            reinterpret_cast<QRgb*>(picture.scanLine(point.y))[point.x] = point.value;
    };
}

std::vector<testing::Pixel> pixelsOf(const std::function<void(Surface&)>& command, TForm1& window)
{
    testing::RecordingSurface recording(window.canvas().width(), window.canvas().height());
    command(recording);
    return recording.pixels;
}

QRect boundsOf(const std::vector<testing::Pixel>& pixels)
{
    QRect bounds;
    for (const testing::Pixel& pixel : pixels)
        bounds |= QRect(pixel.x, pixel.y, 1, 1);
    return bounds;
}

void commandThroughCanvas(benchmark::State& state, const char* menuItem)
{
    const std::unique_ptr<TForm1> window = openWindow();
    for (auto _ : state)
        window->core().invokeClick(menuItem);
}

void blankingDirectly(benchmark::State& state)
{
    const std::unique_ptr<TForm1> window = openWindow();
    const QRect blanked = boundsOf(pixelsOf(blankCanvas, *window));
    timeAgainstCommand(state, *window, "N5", directFill(*window, shownPart(*window, blanked), Color::BtnFace));
}

void axesDirectly(benchmark::State& state)
{
    const std::unique_ptr<TForm1> window = openWindow();
    const auto axes = pixelsOf([](Surface& surface) { drawAxes(surface, kUnitLength); }, *window);
    timeAgainstCommand(state, *window, "N3", directPixels(*window, axes));
}

}  // namespace

std::vector<Comparison> registerCanvasBenchmarks()
{
    benchmark::RegisterBenchmark("canvas/blank/surface", commandThroughCanvas, "N5")->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("canvas/blank/direct", blankingDirectly)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("canvas/axes/surface", commandThroughCanvas, "N3")->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("canvas/axes/direct", axesDirectly)->Unit(benchmark::kMicrosecond);
    return {
        {"canvas/blank", "canvas/blank/surface", "canvas/blank/direct", kBlankingGoal},
        {"canvas/axes", "canvas/axes/surface", "canvas/axes/direct", std::nullopt},
    };
}

}  // namespace kurvix::bench
