// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace kurvix {

// The four colours the program draws with. clBtnFace is a system colour: the
// surface resolves it to the current button-face colour when the pixel is set.
enum class Color { Red, Yellow, Navy, BtnFace };

struct CurveFacts;
struct AxesPlace;

// The name the scenario runner prints for a colour.
std::string_view colorName(Color color);

// One past the last of `count` coordinates from `first`, held at the end of the
// 32-bit coordinates: where a fill's column or row loop stops.
std::int64_t endOfSpan(std::int32_t first, std::int32_t count);

// The client area of the main window, written pixel by pixel. Coordinates are
// signed 32-bit with the origin at the top-left corner. Whatever cannot be
// shown (outside the area, under a visible control) is the implementation's to
// drop: callers pass every pixel as computed.
class Surface {
public:
    virtual ~Surface() = default;
    virtual std::int32_t clientWidth() const = 0;
    virtual std::int32_t clientHeight() const = 0;
    virtual void setPixel(std::int32_t x, std::int32_t y, Color color) = 0;

    // Sets the pixels of the columns left .. left+width-1 and the rows
    // top .. top+height-1 (those up to the largest coordinate), column by
    // column from the left, each column from the top down: by that many
    // setPixel calls in that order, unless the surface can fill them at once
    // with the same outcome.
    virtual void fillRect(std::int32_t left, std::int32_t top, std::int32_t width,
                          std::int32_t height, Color color);

    // What the commands tell besides the pixels, for the view: a curve's red
    // pixels come between curveStarting and curveEnded, the axes and the
    // blank canvas say where they were drawn. They change no pixel, and a
    // surface that keeps no view ignores them.
    virtual void curveStarting(const CurveFacts& facts);
    // The column offset of the curve's sweep the next points belong to.
    virtual void sweepingOffset(std::int32_t offset);
    virtual void curveEnded(bool stoppedByError);
    virtual void axesDrawn(const AxesPlace& axes);
    virtual void canvasBlanked();
};

}  // namespace kurvix
