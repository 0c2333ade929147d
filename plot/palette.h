// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "plot/surface.h"

namespace kurvix {

struct PaletteEntry {
    Color color;
    std::string_view name;  // as the scenario runner prints it
    std::uint32_t rgb;      // 0xRRGGBB
};

// The program's colours, in Color's order. The button face is the system's:
// a surface resolves it from its host, and this is the one of the window's
// default palette (Qt's Fusion style, as the window runs on Debian), with
// which a host without a palette blanks.
inline constexpr std::array<PaletteEntry, 4> kPalette = {{
    {Color::Red, "red", 0xFF0000},
    {Color::Yellow, "yellow", 0xFFFF00},
    {Color::Navy, "navy", 0x000080},
    {Color::BtnFace, "btnface", 0xEFEFEF},
}};

constexpr bool hasOneEntryPerColorInOrder()
{
    for (std::size_t i = 0; i < kPalette.size(); ++i)
        if (kPalette[i].color != static_cast<Color>(i))
            return false;
    return true;
}
static_assert(hasOneEntryPerColorInOrder(), "kPalette is indexed by Color");

constexpr const PaletteEntry& paletteEntry(Color color) { return kPalette[static_cast<std::size_t>(color)]; }

inline constexpr std::uint32_t kDefaultButtonFaceRgb = paletteEntry(Color::BtnFace).rgb;

}  // namespace kurvix
