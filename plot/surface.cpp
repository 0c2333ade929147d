#include "plot/surface.h"

#include <algorithm>

namespace kurvix {

std::string_view colorName(Color color)
{
    switch (color) {
    case Color::Red:
        return "red";
    case Color::Yellow:
        return "yellow";
    case Color::Navy:
        return "navy";
    case Color::BtnFace:
        return "btnface";
    }
    return "btnface";
}

namespace {

// One past the last of `count` coordinates from `first`, held at the end of the
// 32-bit coordinates.
std::int64_t endOf(std::int32_t first, std::int32_t count)
{
    return std::min(std::int64_t{first} + count, std::int64_t{INT32_MAX} + 1);
}

}  // namespace

void Surface::fillRect(std::int32_t left, std::int32_t top, std::int32_t width,
                       std::int32_t height, Color color)
{
    for (std::int64_t x = left; x < endOf(left, width); ++x)
        for (std::int64_t y = top; y < endOf(top, height); ++y)
            setPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), color);
}

}  // namespace kurvix
