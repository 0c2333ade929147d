// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "plot/canvas_curves.h"
#include "view/view_scene.h"

namespace kurvix {

// The axes' ticks reach 400 units each way from the origin.
inline constexpr std::int64_t kTickReach = 400;

struct AxisNumbers {
    std::int64_t step = 0;  // in units: 1, 2 or 5 times a power of ten; 0 when no tick but the origin's is labelled
    std::vector<TextLabel> labels;
};

// The numbers at the ticks of `axes`, every `step` units, the least step
// whose labels keep apart: below the horizontal axis, left of the vertical
// one, 0 once at the origin's lower left. A label that would leave the
// client area or meet another is left out.
AxisNumbers axisNumbers(const AxesPlace& axes, PixelSize client, char separator);

// The columns and rows of the grid at `step` units, aligned with the axes.
std::vector<std::int32_t> gridPlaces(std::int32_t origin, std::int64_t stepPixels, std::int32_t extent);

}  // namespace kurvix
