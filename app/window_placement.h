// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

namespace kurvix {

// Where a window's frame goes so that all of it lies on the available part of
// the screen: where it is if it lies there already; otherwise moved as little
// as it takes, and made smaller only along a side that is longer than the
// available area's.
QRect frameOnScreen(const QRect& frame, const QRect& available);

}  // namespace kurvix
