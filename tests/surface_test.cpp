// SPDX-License-Identifier: MIT
// The surface's rectangle fill as every surface without a faster one does it:
// pixel by pixel, in a fixed order, which the scenario runner prints.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "recording_surface.h"

namespace kurvix {
namespace {

using testing::Pixel;
using testing::RecordingSurface;

struct FillCase {
    const char* name;
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
    std::vector<Pixel> pixels;
};

void PrintTo(const FillCase& fill, std::ostream* out) { *out << fill.name; }

class DefaultFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(DefaultFill, SetsEachPixelColumnByColumn)
{
    const FillCase& fill = GetParam();
    RecordingSurface surface;
    surface.fillRect(fill.left, fill.top, fill.width, fill.height, Color::Navy);
    EXPECT_EQ(surface.pixels, fill.pixels);
}

Pixel navy(std::int32_t x, std::int32_t y) { return {x, y, Color::Navy}; }

INSTANTIATE_TEST_SUITE_P(
    Surface, DefaultFill,
    ::testing::Values(
        FillCase{"TwoColumnsOfThree", -1, 2, 2, 3,
                 {navy(-1, 2), navy(-1, 3), navy(-1, 4), navy(0, 2), navy(0, 3), navy(0, 4)}},
        FillCase{"NoWidth", 5, 5, 0, 3, {}},
        FillCase{"NegativeHeight", 5, 5, 3, -1, {}},
        FillCase{"EndsAtTheLargestColumn", INT_MAX - 1, 0, 5, 1, {navy(INT_MAX - 1, 0), navy(INT_MAX, 0)}},
        FillCase{"EndsAtTheLargestRow", 0, INT_MAX, 1, INT_MAX, {navy(0, INT_MAX)}}),
    [](const ::testing::TestParamInfo<FillCase>& row) { return row.param.name; });

}  // namespace
}  // namespace kurvix
