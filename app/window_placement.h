// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

namespace kurvix {

// Where a window's frame goes so that all of it lies on the available part of
// the screen: where it is if it lies there already; otherwise moved as little
// as it takes, and made smaller only along a side that is longer than the
// available area's. A frame made shorter is made wider by
// `verticalScrollBarWidth` where the screen has room: it then shows its
// contents' whole width beside the vertical scroll bar, with no horizontal
// one.
QRect frameOnScreen(const QRect& frame, const QRect& available, int verticalScrollBarWidth = 0);

}  // namespace kurvix
