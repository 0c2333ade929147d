// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "plot/surface.h"

namespace kurvix {

// The yellow coordinate cross through the centre, 801 pixels along each axis
// from the top and left edges, with a navy tick every unitLength pixels.
void drawAxes(Surface& surface, std::int32_t unitLength);

// Paints the 801 x 801 square at the top-left corner with the background
// colour, column by column.
void blankCanvas(Surface& surface);

}  // namespace kurvix
