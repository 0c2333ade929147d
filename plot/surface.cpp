// SPDX-License-Identifier: MIT
#include "plot/surface.h"

#include <algorithm>

#include "plot/palette.h"

namespace kurvix {

// Gives surfaces their defaults: a fill becomes one setPixel call per pixel, and what the commands
// tell the view is ignored.
std::string_view colorName(Color color) { return paletteEntry(color).name; }

std::int64_t endOfSpan(std::int32_t first, std::int32_t count)
{
    // Added in 64 bits: from 2147483646 a count of 5 stops at 2147483648, so the largest
    // coordinate is still visited. A count of zero or less leaves the loop empty.
    return std::min(std::int64_t{first} + count, std::int64_t{INT32_MAX} + 1);
}

void Surface::fillRect(std::int32_t left, std::int32_t top, std::int32_t width,
                       std::int32_t height, Color color)
{
    for (std::int64_t x = left; x < endOfSpan(left, width); ++x)
        for (std::int64_t y = top; y < endOfSpan(top, height); ++y)
            setPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), color);
}

void Surface::curveStarting(const CurveFacts&) {}
void Surface::sweepingOffset(std::int32_t) {}
void Surface::curveEnded(bool) {}
void Surface::axesDrawn(const AxesPlace&) {}
void Surface::canvasBlanked() {}

}  // namespace kurvix
