// SPDX-License-Identifier: MIT
#include "plot/pixel_runs.h"

#include <algorithm>
#include <tuple>

namespace kurvix {

namespace {

// The runs within one tile's rows, clipped to the client area.
void appendTileRuns(std::int32_t left, std::int32_t top, const Argb* pixels, PixelSize client, Argb background,
                    std::vector<PixelRun>& runs)
{
    constexpr std::int32_t side = Picture::kTileSide;
    // A tile may reach past the client area's edge: with a width of 100, the tile at column 96 has
    // 4 columns to read.
    const auto columns = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{client.width} - left, 0, side));
    const auto rows = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{client.height} - top, 0, side));
    for (std::int32_t row = 0; row < rows; ++row) {
        const Argb* line = pixels + row * side;
        for (std::int32_t column = 0; column < columns;) {
            const Argb color = line[column];
            std::int32_t end = column + 1;
            while (end < columns && line[end] == color)
                ++end;
            // Pixels drawn in the background's colour are skipped like undrawn ones, yet they
            // still end the run before them.
            if (color != kNeverDrawn && color != background)
                runs.push_back({left + column, top + row, end - column, color});
            column = end;
        }
    }
}

// Joins runs that touch across a tile's edge; `runs` sorted by row, then column.
std::vector<PixelRun> joined(const std::vector<PixelRun>& runs)
{
    std::vector<PixelRun> result;
    for (const PixelRun& run : runs) {
        if (!result.empty()) {
            PixelRun& last = result.back();
            // A run at column 20 of length 12 ends where one at 32 begins; if that one has length
            // 8 and the same colour, they become one run of 20.
            if (last.top == run.top && last.color == run.color && std::int64_t{last.left} + last.length == run.left) {
                last.length += run.length;
                continue;
            }
        }
        result.push_back(run);
    }
    return result;
}

}  // namespace

std::vector<PixelRun> pixelRuns(const Picture& picture, Argb background)
{
    const PixelSize client{picture.clientWidth(), picture.clientHeight()};
    std::vector<PixelRun> runs;
    picture.forEachTileIn(PixelRect{0, 0, client.width, client.height},
                          [&](std::int32_t left, std::int32_t top, const Argb* pixels) {
                              appendTileRuns(left, top, pixels, client, background, runs);
                          });
    // Tiles may arrive in any order, and even in row order a tile delivers all its rows before its
    // right neighbour. joined() compares a run only with the one before it, so without this sort
    // runs across a tile edge would stay split.
    std::sort(runs.begin(), runs.end(), [](const PixelRun& one, const PixelRun& other) {
        return std::tie(one.top, one.left) < std::tie(other.top, other.left);
    });
    return joined(runs);
}

std::map<Argb, std::vector<PixelRun>> pixelRunsByColor(const Picture& picture, Argb background)
{
    std::map<Argb, std::vector<PixelRun>> byColor;
    // Runs are appended in sorted order, so each colour's list keeps rows from the top and columns
    // from the left.
    for (const PixelRun& run : pixelRuns(picture, background))
        byColor[run.color].push_back(run);
    return byColor;
}

}  // namespace kurvix
