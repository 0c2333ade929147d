// SPDX-License-Identifier: MIT
#include "app/window_placement.h"

#include <algorithm>

namespace kurvix {

namespace {

// The start of a stretch of `length` inside [first, first + room), as close
// to `start` as it can be; `length` is at most `room`.
int clampedStart(int start, int length, int first, int room) { return std::clamp(start, first, first + room - length); }

}  // namespace

QRect frameOnScreen(const QRect& frame, const QRect& available, int verticalScrollBarWidth)
{
    if (available.contains(frame) || available.isEmpty())
        return frame;
    if (frame.height() > available.height() && verticalScrollBarWidth > 0)
        return frameOnScreen(frame.adjusted(0, 0, verticalScrollBarWidth, 0), available);
    const int width = std::min(frame.width(), available.width());
    const int height = std::min(frame.height(), available.height());
    return {clampedStart(frame.left(), width, available.left(), available.width()),
            clampedStart(frame.top(), height, available.top(), available.height()), width, height};
}

}  // namespace kurvix
