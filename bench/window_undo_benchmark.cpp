// SPDX-License-Identifier: MIT
// Undo as the user sees it: Ctrl+Z pressed in the window, from the key to the
// client area repainted, on a 3000 × 2000 client area holding 1,000 curves:
// the kinds' cases in turn, which draw the same twelve curves again and
// again, and last a line of its own, y = -x + 2, which the undo takes away.
// The redo that puts it back between two undos, with its own repaint, is
// left out of the time.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QtTest>
#include <memory>

#include "bench/benchmark_window.h"
#include "bench/benchmarks.h"
#include "bench/curve_session.h"

namespace kurvix::bench {

namespace {

constexpr QSize kClientSize(3000, 2000);
constexpr int kCurves = 1000;

// Counts the canvas's paint events and the pixels they cover.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& canvas) { canvas.installEventFilter(this); }
    int paints = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        ++paints;
        for (const QRect& area : static_cast<QPaintEvent*>(event)->region())
            pixels += static_cast<double>(area.width()) * area.height();
        return false;
    }
};

// Presses the keys, then lets the window run until the canvas has painted
// what they changed; false when it paints nothing within a second.
bool pressAndWaitForPaint(QWidget& target, Qt::KeyboardModifiers modifiers, Qt::Key key, PaintCounter& counter)
{
    const int before = counter.paints;
    QTest::keyClick(&target, key, modifiers);
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == before && waited.elapsed() < 1000)
        QCoreApplication::processEvents();
    return counter.paints != before;
}

void plotOwnLine(FormCore& core)
{
    core.click("N4");
    core.panel().setText(ControlId::Edit1, "-1");
    core.panel().setText(ControlId::Edit2, "2");
    core.click("Button1");
}

void timeUndoInWindow(benchmark::State& state)
{
    const std::unique_ptr<TForm1> window = openWindow();
    window->resize(window->size() + kClientSize - window->canvas().size());
    QCoreApplication::processEvents();
    if (window->canvas().size() != kClientSize) {
        state.SkipWithError("the client area did not take its size");
        return;
    }
    plotCurves(window->core(), kCurves - 1);
    plotOwnLine(window->core());
    window->activateWindow();
    QCoreApplication::processEvents();
    QWidget& ok = window->control(ControlId::Button1);
    ok.setFocus();
    PaintCounter counter(window->canvas());
    double undoPixels = 0;
    for (auto _ : state) {
        const double before = counter.pixels;
        const bool undone = pressAndWaitForPaint(ok, Qt::ControlModifier, Qt::Key_Z, counter);
        state.PauseTiming();
        undoPixels += counter.pixels - before;
        if (!undone || !pressAndWaitForPaint(ok, Qt::ControlModifier, Qt::Key_Y, counter)) {
            state.SkipWithError("the keys repainted nothing");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["repainted_pixels"] = benchmark::Counter(undoPixels, benchmark::Counter::kAvgIterations);
}

}  // namespace

std::vector<Comparison> registerWindowUndoBenchmark()
{
    benchmark::RegisterBenchmark("undo/window/1000 curves/3000x2000", timeUndoInWindow)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return {};
}

}  // namespace kurvix::bench
