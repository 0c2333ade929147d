// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "input/control_layout.h"
#include "plot/surface.h"

namespace kurvix::testing {

// Keeps a drawing in memory so that a test can compare it pixel by pixel. The drawing code asks
// for the client size, then sets pixels, which join a public list the test reads afterwards.
struct Pixel {
    std::int32_t x;
    std::int32_t y;
    Color color;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A surface that keeps every pixel set on it, in order.
class RecordingSurface : public Surface {
public:
    RecordingSurface(std::int32_t width = kStartingClientSize.width,
                     std::int32_t height = kStartingClientSize.height)
        : width_(width), height_(height)
    {
    }
    std::int32_t clientWidth() const override { return width_; }
    std::int32_t clientHeight() const override { return height_; }
    void setPixel(std::int32_t x, std::int32_t y, Color color) override
    {
        // No clipping: a pixel outside the client area is kept too.
        pixels.push_back({x, y, color});
    }

    std::vector<Pixel> pixels;

private:
    std::int32_t width_;
    std::int32_t height_;
};

}  // namespace kurvix::testing
