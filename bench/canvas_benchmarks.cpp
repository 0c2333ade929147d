// SPDX-License-Identifier: MIT
// Blanking and the axes through the window's canvas and its picture, against
// writing the same pixels straight into a plain image of the client area.

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <functional>

#include "bench/benchmark_window.h"
#include "bench/benchmarks.h"
#include "plot/canvas_commands.h"
#include "tests/recording_surface.h"

namespace kurvix::bench {

namespace {

constexpr double kBlankingGoal = 1.5;
constexpr std::int32_t kUnitLength = 20;

using Draw = std::function<void()>;

// A plain image of the client area, transparent where nothing is drawn, as
// the picture's never-drawn pixels are.
QImage plainImageOf(TForm1& window)
{
    QImage image(window.canvas().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

// Whether the picture and the image hold the same pixels.
bool samePixels(const Picture& picture, const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (picture.pixel(x, y) != image.pixel(x, y))
                return false;
    return true;
}

// Times `direct` once it is seen to draw what the command draws on a fresh window.
void timeAgainstCommand(benchmark::State& state, const char* menuItem, QImage& image, const Draw& direct)
{
    const std::unique_ptr<TForm1> fresh = openWindow();
    fresh->core().invokeClick(menuItem);
    direct();
    if (!samePixels(fresh->canvas().picture(), image)) {
        state.SkipWithError("the direct drawing differs from the command's");
        return;
    }
    for (auto _ : state) {
        direct();
        benchmark::ClobberMemory();
    }
}

// Fills rectangle by rectangle, row by row, as fast as an image is filled.
Draw directFill(QImage& image, const QRegion& region, QRgb value)
{
    return [&image, region, value] {
        for (const QRect& rect : region)
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                std::fill(line + rect.left(), line + rect.right() + 1, value);
            }
    };
}

// Sets each pixel of `pixels` that the canvas shows, one by one in their order.
Draw directPixels(TForm1& window, QImage& image, const std::vector<testing::Pixel>& pixels)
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
            points.push_back({pixel.x, pixel.y, window.canvas().picture().resolved(pixel.color)});
    return [&image, points] {
        for (const Point& point : points)
            reinterpret_cast<QRgb*>(image.scanLine(point.y))[point.x] = point.value;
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
    QImage image = plainImageOf(*window);
    const QRect blanked = boundsOf(pixelsOf(blankCanvas, *window));
    const QRgb face = window->canvas().picture().resolved(Color::BtnFace);
    timeAgainstCommand(state, "N5", image, directFill(image, shownPart(*window, blanked), face));
}

void axesDirectly(benchmark::State& state)
{
    const std::unique_ptr<TForm1> window = openWindow();
    QImage image = plainImageOf(*window);
    const auto axes = pixelsOf([](Surface& surface) { drawAxes(surface, kUnitLength); }, *window);
    timeAgainstCommand(state, "N3", image, directPixels(*window, image, axes));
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
