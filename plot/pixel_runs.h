// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "plot/picture.h"

namespace kurvix {

// Pixels of one colour side by side in one row of the client area.
struct PixelRun {
    std::int32_t left;
    std::int32_t top;
    std::int32_t length;
    Argb color;

    bool operator==(const PixelRun&) const = default;
};

// The client area of `picture` over `background` as the fewest runs a row
// allows: every drawn pixel of another colour than the background, neighbours
// of one colour in a row joined, rows from the top, each row from the left.
// The work follows the tiles drawn on, not the size of the client area.
// Throws std::bad_alloc when the runs do not fit in memory.
std::vector<PixelRun> pixelRuns(const Picture& picture, Argb background);

// The same runs by colour, for writers that fill all the runs of a colour at
// once: fewer changes of colour make smaller files.
std::map<Argb, std::vector<PixelRun>> pixelRunsByColor(const Picture& picture, Argb background);

}  // namespace kurvix
