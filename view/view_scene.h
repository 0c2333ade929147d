// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/picture.h"
#include "view/view_options.h"

namespace kurvix {

// The view's texts are set in a monospaced face of kFontPixelSize pixels,
// each character kGlyphAdvance wide at most, in boxes kLineHeight high: the
// boxes are laid out here, and each painter shrinks a text that would not
// fit its box, so no two texts ever meet.
inline constexpr std::string_view kFontFamily = "DejaVu Sans Mono";
inline constexpr int kFontPixelSize = 12;
inline constexpr std::int32_t kGlyphAdvance = 8;
inline constexpr std::int32_t kLineHeight = 16;
// A text starts kTextInset pixels into its box, on a baseline kBaselineRaise
// pixels above the box's bottom.
inline constexpr std::int32_t kTextInset = 4;
inline constexpr std::int32_t kBaselineRaise = 4;

// The width of a text's box: its characters (not its bytes) and a margin.
std::int32_t textBoxWidth(std::string_view utf8);

struct TextLabel {
    PixelRect box;
    std::string text;  // UTF-8
    std::uint32_t rgb = 0;
};

struct ColouredSegment {
    CurvePoint from;
    CurvePoint to;
    std::uint32_t rgb = 0;
};

struct ColouredPoint {
    CurvePoint at;
    std::uint32_t rgb = 0;
};

struct LegendRow {
    std::optional<ColouredSegment> sample;  // none on the row that counts the curves left out
    TextLabel formula;
};

struct Legend {
    PixelRect box;
    std::vector<LegendRow> rows;
};

// A point marked over the picture, a key point read off a curve: a ring
// round it and its text in a box up and to its right, within the client area.
struct PointMark {
    CurvePoint at;
    std::string text;  // UTF-8
};

struct PlacedMark {
    CurvePoint at;
    TextLabel label;
};

inline constexpr std::uint32_t kGridRgb = 0xC8C8C8;
inline constexpr std::uint32_t kNumberRgb = 0x000000;
inline constexpr std::uint32_t kLegendRgb = 0xFFFFFF;
inline constexpr std::uint32_t kLegendFrameRgb = 0x808080;
// Colours of their own, none of the palette's: the marks stand out on any curve.
inline constexpr std::uint32_t kMarkRgb = 0x008000;
inline constexpr std::uint32_t kMarkLabelRgb = 0xFFFFE1;

// What the view adds to a picture, worked out once for every painter: the
// window, the copies, the files, the paper and kurvix-trace.
struct ViewScene {
    ViewOptions options;
    PixelSize clientSize;
    std::int64_t step = 0;  // the labelled step, in units; 0 without axes
    std::vector<std::int32_t> gridColumns;
    std::vector<std::int32_t> gridRows;
    std::vector<ColouredSegment> joins;
    std::vector<ColouredPoint> recoloured;  // curve pixels shown in their curve's colour
    std::vector<TextLabel> numbers;
    std::optional<Legend> legend;
    std::vector<PlacedMark> marks;  // over everything, the legend too
};

// The view of `picture` with `options`, numbers written with `separator`.
// The legend goes to the emptiest corner, or where the user dragged it:
// `legendAt` its top left corner, kept within the client area.
ViewScene composeView(const Picture& picture, const ViewOptions& options, char separator,
                      std::optional<CurvePoint> legendAt = std::nullopt);

// The marks laid out in `scene`; one whose point lies off the client area is
// left out.
void markPoints(ViewScene& scene, const std::vector<PointMark>& marks);

// Rows top .. top+count-1 of the client area as the view shows them: the
// grid on what is background, the picture, the joining segments and the
// curves' colours; `stride` pixels apart in `out`. The texts are the
// painter's (paintViewTexts).
void rasteriseView(const Picture& picture, const ViewScene& scene, Argb background, PixelRect area, Argb* out,
                   std::size_t stride);

// Where a view is painted as shapes (files, paper) or its texts over pixels.
class ViewPainter {
public:
    virtual ~ViewPainter() = default;
    virtual void fillRect(const PixelRect& rect, std::uint32_t rgb) = 0;
    // A line one pixel wide through the centres of two pixels.
    virtual void line(CurvePoint from, CurvePoint to, std::uint32_t rgb) = 0;
    // Left-aligned and vertically centred in `box`, shrunk to fit it.
    virtual void text(const TextLabel& label) = 0;
};

// The grid, under the picture's shapes.
void paintViewGrid(const ViewScene& scene, ViewPainter& painter);
// The joining segments and the curves' colours, over them.
void paintViewCurves(const ViewScene& scene, ViewPainter& painter);
// The numbers, the legend and the marks, over everything.
void paintViewTexts(const ViewScene& scene, ViewPainter& painter);

}  // namespace kurvix
