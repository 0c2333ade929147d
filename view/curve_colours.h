// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "plot/palette.h"

namespace kurvix {

// The curves' colours with 彩色曲线 on, 0xRRGGBB: the program's red first,
// then the hues of Okabe and Ito's palette for colour-blind viewers, which
// stay apart on a projector too, with black and a brown in place of their
// yellow, the axes' colour. The n-th curve since the last blank gets the
// n-th, and after the last the first again.
inline constexpr std::array<std::uint32_t, 8> kCurveColours = {
    paletteEntry(Color::Red).rgb, 0x0072B2, 0xE69F00, 0x009E73, 0xCC79A7, 0x56B4E9, 0x000000, 0x8C510A,
};

constexpr std::uint32_t curveColour(std::size_t n) { return kCurveColours[n % kCurveColours.size()]; }

}  // namespace kurvix
