// SPDX-License-Identifier: MIT
// kurvix-memory-report: the resident memory of the window before, while and
// after its client area is 8000 x 8000 pixels with the axes and a curve
// drawn on it. The picture keeps only the tiles drawn on, so after the shrink
// back to the starting size the memory is about what it was before. Run by
// scripts/memory.sh; Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise.

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/Unit1.h"
#include "input/control_layout.h"
#include "input/function_kind.h"

namespace {

constexpr QSize kStartingClient(kurvix::kStartingClientSize.width, kurvix::kStartingClientSize.height);
constexpr QSize kLargeClient(8000, 8000);
constexpr long kGoalKiB = 20 * 1024;

// VmRSS from /proc/self/status, in KiB.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void resizeClient(kurvix::TForm1& window, QSize client)
{
    window.resize(window.size() - window.canvas().size() + client);
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

void drawAxesAndParabola(kurvix::TForm1& window)
{
    window.core().click("N3");
    kurvix::selectKind(window.core().panel(), kurvix::FunctionKind::Parabola);
    window.core().panel().setText(kurvix::ControlId::Edit1, "0.3");
    window.core().panel().setText(kurvix::ControlId::Edit2, "-3");
    window.core().panel().setText(kurvix::ControlId::Edit3, "2");
    window.core().click("Button1");
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

void report(const std::string& moment, long kib)
{
    std::printf("%-44s %8.1f MiB\n", moment.c_str(), kib / 1024.0);
}

std::string startingClientText()
{
    return std::to_string(kStartingClient.width()) + " x " + std::to_string(kStartingClient.height());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    kurvix::TForm1 window;
    window.show();
    resizeClient(window, kStartingClient);

    const long before = residentKiB();
    report("resident, " + startingClientText() + ", nothing drawn", before);
    resizeClient(window, kLargeClient);
    drawAxesAndParabola(window);
    report("resident, 8000 x 8000, axes and a parabola", residentKiB());
    const std::size_t tiles = window.canvas().picture().tileCount();
    std::printf("%-44s %8.1f MiB (%zu tiles)\n", "the picture's tiles", tiles * sizeof(kurvix::Argb) *
                                                                             kurvix::Picture::kTileSide *
                                                                             kurvix::Picture::kTileSide / 1048576.0,
                tiles);
    resizeClient(window, kStartingClient);
    const long after = residentKiB();
    report("resident, back at " + startingClientText(), after);
    report("growth", after - before);
    std::printf("goal: growth at most %ld MiB: %s\n", kGoalKiB / 1024, after - before <= kGoalKiB ? "met" : "MISSED");
    return after - before <= kGoalKiB ? 0 : 1;
}
