// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kurvix {

// A rectangle of pixels in client coordinates: columns left .. left+width-1,
// rows top .. top+height-1. Worked out in 64 bits, so no sum can overflow.
struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr bool contains(std::int32_t x, std::int32_t y) const
    {
        return x >= left && y >= top && std::int64_t{x} < std::int64_t{left} + width &&
               std::int64_t{y} < std::int64_t{top} + height;
    }
};

struct PixelSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const PixelSize&) const = default;
};

}  // namespace kurvix
