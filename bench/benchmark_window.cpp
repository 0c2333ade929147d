// SPDX-License-Identifier: MIT
#include "bench/benchmark_window.h"

#include <QCoreApplication>

namespace kurvix::bench {

// Gives the benchmarks a shown window and the region of its canvas that the controls leave
// visible.
std::unique_ptr<TForm1> openWindow()
{
    auto window = std::make_unique<TForm1>();
    window->show();
    // Handles the events already pending after show(), so that they don't fall into a timed loop.
    QCoreApplication::processEvents();
    return window;
}

QRegion shownPart(TForm1& window, const QRect& area)
{
    QRegion shown = QRegion(area) & window.canvas().rect();
    for (const ControlId control : {ControlId::Panel1, ControlId::Button3})
        if (!window.control(control).isHidden())
            shown -= window.control(control).geometry();
    return shown;
}

}  // namespace kurvix::bench
