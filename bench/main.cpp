// SPDX-License-Identifier: MIT
// kurvix_benchmarks: the speed of the plot commands, the canvas and the guided
// demonstration, with the ratios they are held to. scripts/bench.sh runs it.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "bench/benchmarks.h"

int main(int argc, char** argv)
{
    // The window's real canvas, drawn into without a display, on a screen
    // that holds the whole window.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KURVIX_OFFSCREEN_SCREEN);
    const QApplication application(argc, argv);
    // The windows' settings (the view's items turned on and off) in a folder
    // of their own, not the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    std::vector<kurvix::bench::Comparison> comparisons;
    for (const auto& registerGroup : {kurvix::bench::registerPlotBenchmarks, kurvix::bench::registerCanvasBenchmarks,
                                      kurvix::bench::registerDemonstrationBenchmark,
                                      kurvix::bench::registerPictureFileBenchmarks,
                                      kurvix::bench::registerUndoBenchmarks,
                                      kurvix::bench::registerReadingBenchmarks,
                                      kurvix::bench::registerTypedFunctionBenchmarks,
                                      kurvix::bench::registerViewBenchmarks,
                                      kurvix::bench::registerWindowUndoBenchmark}) {
        const std::vector<kurvix::bench::Comparison> group = registerGroup();
        comparisons.insert(comparisons.end(), group.begin(), group.end());
    }
    kurvix::bench::ComparisonReporter reporter(std::move(comparisons));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
