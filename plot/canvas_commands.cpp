// SPDX-License-Identifier: MIT
#include "plot/canvas_commands.h"

#include "plot/canvas_curves.h"
#include "plot/real.h"

namespace kurvix {

namespace {

constexpr std::int32_t kAxisLength = 801;
constexpr std::int32_t kTickReach = 400;  // ticks at j * unitLength, j in -400..400
// Length of a tick across its axis; along the axis it is one pixel thick.
constexpr std::int32_t kTickStroke = 5;
constexpr std::int32_t kBlankSquare = 801;

// Halved as a Real, so an odd size keeps its half until it is rounded: 401 gives 200.5.
Real halfWidth(const Surface& surface) { return Real(surface.clientWidth()) / 2; }
Real halfHeight(const Surface& surface) { return Real(surface.clientHeight()) / 2; }

void drawAxisLines(Surface& surface)
{
    const Real x0 = halfWidth(surface);
    for (std::int32_t i = 0; i < kAxisLength; ++i)
        surface.setPixel(roundToPixel(x0), roundToPixel(Real(i)), Color::Yellow);

    const Real y1 = halfHeight(surface);
    for (std::int32_t i = 0; i < kAxisLength; ++i)
        surface.setPixel(roundToPixel(Real(i)), roundToPixel(y1), Color::Yellow);
}

// Rounding the anchors first makes the strokes' rows and columns depend on the
// parity of the client size, not only on its centre.
// The column of the vertical axis's ticks and the row of the horizontal one's.
std::int64_t originColumn(const Surface& surface) { return roundToInt64(halfWidth(surface)); }
std::int64_t originRow(const Surface& surface) { return roundToInt64(halfHeight(surface)); }

void drawTicks(Surface& surface, std::int32_t unitLength)
{
    const Real x = Real(originColumn(surface));
    const Real y = Real(roundToInt64(halfHeight(surface) - 3));
    for (std::int32_t k = 0; k < kTickStroke; ++k)
        for (std::int32_t j = -kTickReach; j <= kTickReach; ++j)
            surface.setPixel(roundToPixel(Real(wrappingMul(j, unitLength)) + x),
                             roundToPixel(Real(k) + y), Color::Navy);

    const Real xv = Real(roundToInt64(halfWidth(surface) - 2));
    const Real yv = Real(originRow(surface));
    for (std::int32_t k = 0; k < kTickStroke; ++k)
        for (std::int32_t j = -kTickReach; j <= kTickReach; ++j)
            surface.setPixel(roundToPixel(Real(k) + xv),
                             roundToPixel(Real(wrappingMul(j, unitLength)) + yv), Color::Navy);
}

}  // namespace

void drawAxes(Surface& surface, std::int32_t unitLength)
{
    drawAxisLines(surface);
    drawTicks(surface, unitLength);
    // Half a client size fits 32 bits.
    surface.axesDrawn({static_cast<std::int32_t>(originColumn(surface)), static_cast<std::int32_t>(originRow(surface)),
                       unitLength, {surface.clientWidth(), surface.clientHeight()}});
}

void blankCanvas(Surface& surface)
{
    surface.fillRect(0, 0, kBlankSquare, kBlankSquare, Color::BtnFace);
    surface.canvasBlanked();
}

}  // namespace kurvix
