// SPDX-License-Identifier: MIT
// Undo of the last command and its redo, after a long session: the whole
// demonstration and 100 more curves on the starting 633 × 640 client area,
// and 1,000 curves on a 4000 × 3000 one. And a step of a coefficient, which
// replaces the last curve (its undo and the new plot), on a full HD client
// area holding the axes and 50 curves: it must show within a frame. The curves go round the kinds'
// benchmark cases, each a kind chosen, its fields typed and "ok". Counters
// give what the session keeps: the picture, the tiles only the checkpoints
// hold, and the record as a file.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <variant>

#include "bench/benchmarks.h"
#include "bench/curve_session.h"
#include "drawing/coefficient_step.h"
#include "drawing/drawing_file.h"
#include "tests/adversarial_drawings.h"
#include "tests/picture_host.h"

namespace kurvix::bench {

namespace {

struct Session {
    testing::PictureHost host;
    Drawing drawing{host, '.'};

    enum class Start { Blank, Demonstration, Axes };

    Session(PixelSize client, Start start, int curves)
    {
        host.picture().setClientSize(client);
        coverWithControls(host.picture(), drawing.core().panel());
        drawing.core().FormShow();
        if (start != Start::Blank)
            drawing.core().click(start == Start::Demonstration ? "N20" : "N3");
        plotCurves(drawing.core(), curves);
    }
};

constexpr double kTileKiB = Picture::kTileSide * Picture::kTileSide * sizeof(Argb) / 1024.0;

template <typename Step>
void timeEach(benchmark::State& state, Session& session, Step step, bool undoFirst)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (!undoFirst)
            session.drawing.undo();
        state.ResumeTiming();
        step(session.drawing);
        state.PauseTiming();
        if (undoFirst)
            session.drawing.redo();
        state.ResumeTiming();
    }
    const auto text = drawingText(session.drawing.actions());
    state.counters["picture_KiB"] = static_cast<double>(session.host.picture().tileCount()) * kTileKiB;
    state.counters["checkpoints_KiB"] = static_cast<double>(session.drawing.checkpointTiles()) * kTileKiB;
    state.counters["checkpoints"] = static_cast<double>(session.drawing.checkpointCount());
    state.counters["record_KiB"] =
        std::holds_alternative<std::string>(text) ? static_cast<double>(std::get<std::string>(text).size()) / 1024 : -1;
}

// The session, made when its first benchmark runs, not when all are registered.
auto preparedSession(PixelSize client, Session::Start start, int curves)
{
    const auto session = std::make_shared<std::unique_ptr<Session>>();
    return [=]() -> Session& {
        if (!*session)
            *session = std::make_unique<Session>(client, start, curves);
        return **session;
    };
}

void registerUndoRedo(const std::string& name, PixelSize client, Session::Start start, int curves)
{
    const auto prepared = preparedSession(client, start, curves);
    benchmark::RegisterBenchmark((name + "/undo").c_str(), [=](benchmark::State& state) {
        timeEach(state, prepared(), [](Drawing& drawing) { drawing.undo(); }, true);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/redo").c_str(), [=](benchmark::State& state) {
        timeEach(state, prepared(), [](Drawing& drawing) { drawing.redo(); }, false);
    })->Unit(benchmark::kMillisecond);
}

// Opening an adversarial drawing as the window does, within the file's
// limits: the time to the picture or to the box, and the command refused
// (0 when it opens). The slowest the budget lets through are in
// bench/demonstration_benchmark.cpp too, played by kurvix-trace's core.
void registerOpening(const std::string& name, const std::string& text)
{
    const auto read = readDrawing(text);
    const auto actions = std::make_shared<std::vector<DrawingAction>>(std::get<std::vector<DrawingAction>>(read));
    benchmark::RegisterBenchmark(("open/" + name).c_str(),
                                 [actions](benchmark::State& state) {
                                     std::size_t refusedAt = 0;
                                     for (auto _ : state) {
                                         state.PauseTiming();
                                         Session session({633, 640}, Session::Start::Blank, 0);
                                         state.ResumeTiming();
                                         const auto replaced = session.drawing.replaceWith(*actions);
                                         const auto* refusal = std::get_if<ReplayRefusal>(&replaced);
                                         refusedAt = refusal ? refusal->command : 0;
                                     }
                                     state.counters["refused_at"] = static_cast<double>(refusedAt);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}

// Up and Down in turn in field a: the last curve replaced each time.
void registerCoefficientStep()
{
    const auto prepared = preparedSession({1920, 1080}, Session::Start::Axes, 50);
    benchmark::RegisterBenchmark("step/axes+50 curves/1920x1080", [=](benchmark::State& state) {
        Session& session = prepared();
        int units = 1;
        for (auto _ : state) {
            if (stepCoefficient(session.drawing, ControlId::Edit1, units))
                state.SkipWithError("the step was refused");
            units = -units;
        }
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

std::vector<Comparison> registerUndoBenchmarks()
{
    registerUndoRedo("undo/demonstration+100 curves/633x640", {633, 640}, Session::Start::Demonstration, 100);
    registerUndoRedo("undo/1000 curves/4000x3000", {4000, 3000}, Session::Start::Blank, 1000);
    registerCoefficientStep();
    for (const auto& [name, text] : testing::slowestDrawings())
        registerOpening(name, text);
    return {};
}

}  // namespace kurvix::bench
