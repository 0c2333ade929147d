// SPDX-License-Identifier: MIT
#pragma once

#include <QRegion>
#include <memory>

#include "app/Unit1.h"

namespace kurvix::bench {

// The main window as the user first sees it: shown (on Qt's offscreen
// platform when run by the benchmarks), a client area of 633 x 640 pixels and
// the input panel lying over the canvas's lower left corner.
std::unique_ptr<TForm1> openWindow();

// The part of `area` that the canvas shows: within the client area and not
// under a visible control. Worked out from the window's controls on its own,
// so the direct fills can be checked against what the canvas draws.
QRegion shownPart(TForm1& window, const QRect& area);

}  // namespace kurvix::bench
