// SPDX-License-Identifier: MIT
#include "view/view_scene.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>

#include "view/axis_numbers.h"
#include "view/curve_colours.h"
#include "view/curve_joins.h"
#include "view/formula_text.h"

namespace kurvix {

namespace {

// Works out what is laid over a plotted picture, then shows it as pixels or as shapes. composeView
// turns a picture and its options into a ViewScene: recoloured points, joins, grid places, axis
// numbers and a legend; markPoints can then append marks, placed by the client size stored in the
// scene. rasteriseView writes the picture, grid, joins and recoloured points into a pixel buffer,
// while paintViewGrid and paintViewCurves send the same lists to a ViewPainter. Texts go through
// paintViewTexts on either route, last, so that they end up on top.
constexpr std::int32_t kLegendMargin = 8;   // from the edges of the client area
constexpr std::int32_t kLegendPadding = 6;  // inside its frame
constexpr std::int32_t kSampleLength = 24;

// Curve n keeps the palette's red while colours are off, so joins and legend samples still match
// the curve as the picture draws it.
std::uint32_t colourOf(const ViewOptions& options, std::size_t n)
{
    return options[ViewItem::colours] ? curveColour(n) : paletteEntry(Color::Red).rgb;
}

// Builds the rows with their texts and colours but empty boxes and sample ends; placeLegend fills
// those in once it knows the widest text and the corner.
std::vector<LegendRow> legendRows(const CanvasCurves& curves, const ViewOptions& options, char separator,
                                  std::int32_t height)
{
    // At least 1 even for a tiny or negative height, so the cast to an unsigned type is sound and
    // `fitting - 1` below cannot wrap round.
    const auto fitting = static_cast<std::size_t>(
        std::max<std::int32_t>(1, (height - 2 * (kLegendMargin + kLegendPadding)) / kLineHeight));
    // When the curves don't all fit, one row is given up for the count. At height 200, (200 - 28)
    // / 16 gives 10 rows: 12 curves show as 9 formulas and "… (+3)".
    const std::size_t shown = curves.size() <= fitting ? curves.size() : fitting - 1;
    std::vector<LegendRow> rows;
    for (std::size_t n = 0; n < shown; ++n)
        rows.push_back({ColouredSegment{{}, {}, colourOf(options, n)},
                        {{}, writtenFormula(curves[n].facts, separator), kNumberRgb}});
    if (shown < curves.size())
        rows.push_back({std::nullopt, {{}, "… (+" + std::to_string(curves.size() - shown) + ")", kNumberRgb}});
    return rows;
}

// Whether a control shown over the client area lies on the box: at a corner
// or the middle, as the controls are larger than the boxes.
bool underAControl(const Picture& picture, const PixelRect& box)
{
    // The last column inside the box, not the one after it: left 10 and width 20 cover columns 10
    // to 29. The same goes for the bottom row.
    const std::int32_t right = box.left + box.width - 1;
    const std::int32_t bottom = box.top + box.height - 1;
    return std::ranges::any_of(std::array<std::pair<std::int32_t, std::int32_t>, 5>{{{box.left, box.top},
                                                                                    {right, box.top},
                                                                                    {box.left, bottom},
                                                                                    {right, bottom},
                                                                                    {box.left + box.width / 2,
                                                                                     box.top + box.height / 2}}},
                               [&](const auto& point) { return picture.isCovered(point.first, point.second); });
}

// How much of the curves a legend at `box` would hide: their points in it,
// or everything when a control shown over the client area lies there.
std::size_t hiddenBy(const Picture& picture, const PixelRect& box)
{
    // The largest count there is, so a covered corner loses to one that is free, however many
    // points the free one hides.
    if (underAControl(picture, box))
        return SIZE_MAX;
    std::size_t hidden = 0;
    const CanvasCurves& curves = picture.curves();
    for (std::size_t n = 0; n < curves.size(); ++n)
        hidden += static_cast<std::size_t>(std::ranges::count_if(
            curves[n].points, [&](const CurvePoint& point) { return box.contains(point.x, point.y); }));
    return hidden;
}

// The corner that hides the least; the top right when several tie.
PixelRect emptiestCorner(const Picture& picture, std::int32_t width, std::int32_t height)
{
    const PixelSize client{picture.clientWidth(), picture.clientHeight()};
    // A legend too wide for the client area is pinned to the left margin rather than pushed to a
    // negative place; the bottom is treated likewise.
    const std::int32_t right = std::max(kLegendMargin, client.width - kLegendMargin - width);
    const std::int32_t bottom = std::max(kLegendMargin, client.height - kLegendMargin - height);
    PixelRect best{};
    std::optional<std::size_t> leastHidden;
    // The order settles ties, since a later corner must hide strictly fewer points: top right, top
    // left, bottom right, bottom left. If controls cover all four, the top right is kept.
    for (const auto& [left, top] : std::array<std::pair<std::int32_t, std::int32_t>, 4>{
             {{right, kLegendMargin}, {kLegendMargin, kLegendMargin}, {right, bottom}, {kLegendMargin, bottom}}}) {
        const PixelRect box{left, top, width, height};
        const std::size_t hidden = hiddenBy(picture, box);
        if (!leastHidden || hidden < *leastHidden) {
            best = box;
            leastHidden = hidden;
        }
    }
    return best;
}

// `at` moved as little as it takes for the box to lie within the client area.
PixelRect withinClient(const Picture& picture, CurvePoint at, std::int32_t width, std::int32_t height)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A box
    // wider than the client area therefore starts at 0 and runs off the right.
    const std::int32_t left = std::clamp(at.x, 0, std::max(0, picture.clientWidth() - width));
    const std::int32_t top = std::clamp(at.y, 0, std::max(0, picture.clientHeight() - height));
    return {left, top, width, height};
}

// Sizes the legend from its rows, chooses its place, then gives each row its boxes in client
// coordinates. The place must come before the row boxes, which are offsets from it. Without curves
// there is no legend at all.
std::optional<Legend> placeLegend(const Picture& picture, const ViewOptions& options, char separator,
                                  std::optional<CurvePoint> at)
{
    const CanvasCurves& curves = picture.curves();
    if (curves.empty())
        return std::nullopt;
    Legend legend{{}, legendRows(curves, options, separator, picture.clientHeight())};
    std::int32_t widest = 0;
    for (const LegendRow& row : legend.rows)
        widest = std::max(widest, textBoxWidth(row.formula.text));
    // Padding left of the sample, between sample and text, and right of the text. A widest text of
    // 10 characters is 88 pixels, which makes the legend 18 + 24 + 88 = 130 wide.
    const std::int32_t width = 3 * kLegendPadding + kSampleLength + widest;
    const auto height = static_cast<std::int32_t>(2 * kLegendPadding + legend.rows.size() * kLineHeight);
    legend.box = at ? withinClient(picture, *at, width, height) : emptiestCorner(picture, width, height);
    std::int32_t top = legend.box.top + kLegendPadding;
    for (LegendRow& row : legend.rows) {
        const std::int32_t sampleLeft = legend.box.left + kLegendPadding;
        const std::int32_t middle = top + kLineHeight / 2;
        if (row.sample) {
            row.sample->from = {sampleLeft, middle};
            // Both ends belong to the sample, hence the - 1 for a length of 24 pixels.
            row.sample->to = {sampleLeft + kSampleLength - 1, middle};
        }
        // Every row gets the widest text's width, so the formulas share one column; the row that
        // counts the rest keeps to it too, though it has no sample.
        row.formula.box = {sampleLeft + kSampleLength + kLegendPadding, top, widest, kLineHeight};
        top += kLineHeight;
    }
    return legend;
}

// Reads scene.options, so composeView must set them first. Joins are collected for every curve,
// even one that stays red; the recolouring below is what a red curve skips.
void addCurves(ViewScene& scene, const Picture& picture)
{
    const CanvasCurves& curves = picture.curves();
    const Argb red = opaque(paletteEntry(Color::Red).rgb);
    for (std::size_t n = 0; n < curves.size(); ++n) {
        const std::uint32_t rgb = colourOf(scene.options, n);
        if (scene.options[ViewItem::join])
            for (const JoinSegment& segment : joiningSegments(curves[n], picture.clientHeight()))
                scene.joins.push_back({segment.from, segment.to, rgb});
        // The first colour is the picture's own red.
        if (!scene.options[ViewItem::colours] || rgb == paletteEntry(Color::Red).rgb)
            continue;
        // A point is recoloured only where the picture still shows red, so a pixel that holds
        // another colour there is left as it is.
        for (const CurvePoint& point : curves[n].points)
            if (picture.pixel(point.x, point.y) == red)
                scene.recoloured.push_back({point, rgb});
    }
}

// Needs scene.options and scene.clientSize set beforehand. The step is worked out when either
// numbers or grid is on, and stays 0 otherwise.
void addAxes(ViewScene& scene, const Picture& picture, char separator)
{
    const std::optional<AxesPlace>& axes = picture.curves().axes();
    if (!axes || !(scene.options[ViewItem::numbers] || scene.options[ViewItem::grid]))
        return;
    AxisNumbers numbers = axisNumbers(*axes, scene.clientSize, separator);
    scene.step = numbers.step;
    // A number under the panel would show cut off at its edge.
    if (scene.options[ViewItem::numbers])
        std::ranges::remove_copy_if(numbers.labels, std::back_inserter(scene.numbers),
                                    [&](const TextLabel& label) { return underAControl(picture, label.box); });
    if (scene.options[ViewItem::grid] && numbers.step > 0) {
        const std::int64_t stepPixels = numbers.step * axes->unitLength;
        scene.gridColumns = gridPlaces(axes->originX, stepPixels, scene.clientSize.width);
        scene.gridRows = gridPlaces(axes->originY, stepPixels, scene.clientSize.height);
    }
}

// `out` starts at the area's top left pixel, not the client area's, so both coordinates are
// shifted before indexing. Points outside the area are dropped, which lets callers pass whole
// segments and point lists.
void setIn(Argb* out, std::size_t stride, const PixelRect& area, std::int32_t x, std::int32_t y, Argb value)
{
    if (area.contains(x, y))
        out[static_cast<std::size_t>(y - area.top) * stride + static_cast<std::size_t>(x - area.left)] = value;
}

// Bresenham's line, the pixels within `area` only.
void rasteriseSegment(const ColouredSegment& segment, const PixelRect& area, Argb* out, std::size_t stride)
{
    // 64 bits, because the difference of two 32-bit coordinates, and twice the error, can overflow
    // 32.
    std::int64_t x = segment.from.x;
    std::int64_t y = segment.from.y;
    const std::int64_t dx = std::llabs(std::int64_t{segment.to.x} - x);
    // Kept negative, so that one error term serves both axes and lines of any slope.
    const std::int64_t dy = -std::llabs(std::int64_t{segment.to.y} - y);
    const int sx = x < segment.to.x ? 1 : -1;
    const int sy = y < segment.to.y ? 1 : -1;
    std::int64_t error = dx + dy;
    for (;;) {
        if (x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX)
            setIn(out, stride, area, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), opaque(segment.rgb));
        // Tested after the pixel is set, so the end point is drawn and a segment of a single point
        // still gives one pixel.
        if (x == segment.to.x && y == segment.to.y)
            return;
        // Taken once, before either update: both tests must see the same error for a diagonal step
        // to come out right. From (0,0) to (4,2) the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// Runs after the picture is in `out` and before joins and colours. `background` must be the value
// the rows were copied with, since equality with it is what keeps the grid off the drawing.
void rasteriseGrid(const ViewScene& scene, Argb background, const PixelRect& area, Argb* out, std::size_t stride)
{
    const Argb grid = opaque(kGridRgb);
    const auto onBackground = [&](std::int32_t x, std::int32_t y) {
        // Indexed without a bounds check; the loops below keep x and y within the area.
        Argb& pixel = out[static_cast<std::size_t>(y - area.top) * stride + static_cast<std::size_t>(x - area.left)];
        if (pixel == background)
            pixel = grid;
    };
    for (const std::int32_t row : scene.gridRows)
        if (row >= area.top && row < area.top + area.height)
            for (std::int32_t x = area.left; x < area.left + area.width; ++x)
                onBackground(x, row);
    for (const std::int32_t column : scene.gridColumns)
        if (column >= area.left && column < area.left + area.width)
            for (std::int32_t y = area.top; y < area.top + area.height; ++y)
                onBackground(column, y);
}

// A square ring two pixels thick, nine wide, round the point.
void paintRing(CurvePoint at, ViewPainter& painter)
{
    // For a point at (100,50) the ring spans 96 to 104 by 46 to 54, and the 5 by 5 pixels in the
    // middle stay open, so the point itself remains visible.
    constexpr std::int32_t kReach = 4;
    constexpr std::int32_t kSide = 2 * kReach + 1;
    constexpr std::int32_t kThickness = 2;
    const std::int32_t left = at.x - kReach;
    const std::int32_t top = at.y - kReach;
    painter.fillRect({left, top, kSide, kThickness}, kMarkRgb);
    painter.fillRect({left, top + kSide - kThickness, kSide, kThickness}, kMarkRgb);
    painter.fillRect({left, top, kThickness, kSide}, kMarkRgb);
    painter.fillRect({left + kSide - kThickness, top, kThickness, kSide}, kMarkRgb);
}

}  // namespace

std::int32_t textBoxWidth(std::string_view utf8)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. "x²" is three bytes but
    // two characters, so its box is 2 * 8 + 8 = 24 wide.
    const auto characters = std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return static_cast<std::int32_t>(characters) * kGlyphAdvance + 2 * kTextInset;
}

ViewScene composeView(const Picture& picture, const ViewOptions& options, char separator,
                      std::optional<CurvePoint> legendAt)
{
    ViewScene scene;
    scene.options = options;
    // Options and size come first, as addCurves and addAxes read them from the scene.
    scene.clientSize = {picture.clientWidth(), picture.clientHeight()};
    addCurves(scene, picture);
    addAxes(scene, picture, separator);
    if (options[ViewItem::legend])
        scene.legend = placeLegend(picture, options, separator, legendAt);
    return scene;
}

// Appends to the marks already in the scene, so a second call adds to the first.
void markPoints(ViewScene& scene, const std::vector<PointMark>& marks)
{
    constexpr std::int32_t kLabelOffset = 8;
    const PixelSize size = scene.clientSize;
    for (const PointMark& mark : marks) {
        if (mark.at.x < 0 || mark.at.x >= size.width || mark.at.y < 0 || mark.at.y >= size.height)
            continue;
        const std::int32_t width = textBoxWidth(mark.text);
        // Pulled left when the text would cross the right edge: in a client 400 wide, a mark at x
        // 390 with a 48 pixel label gets left 352, not 398. The outer max wins for a label wider
        // than the client, so its start stays in view.
        const std::int32_t left = std::max(0, std::min(mark.at.x + kLabelOffset, size.width - width));
        const std::int32_t top = std::max(0, mark.at.y - kLabelOffset - kLineHeight);
        scene.marks.push_back({mark.at, TextLabel{{left, top, width, kLineHeight}, mark.text, kNumberRgb}});
    }
}

// The area must lie within the client area, since each copied row is clientWidth pixels long and
// is cut from area.left on.
void rasteriseView(const Picture& picture, const ViewScene& scene, Argb background, PixelRect area, Argb* out,
                   std::size_t stride)
{
    // Holds a whole client row, as copyRow is not told which columns are wanted.
    std::vector<Argb> row(static_cast<std::size_t>(std::max(picture.clientWidth(), 0)));
    for (std::int32_t y = area.top; y < area.top + area.height; ++y) {
        picture.copyRow(y, background, row.data());
        std::copy_n(row.begin() + area.left, area.width, out + static_cast<std::size_t>(y - area.top) * stride);
    }
    rasteriseGrid(scene, background, area, out, stride);
    for (const ColouredSegment& segment : scene.joins)
        rasteriseSegment(segment, area, out, stride);
    // After the joins, so where a segment crosses a curve's recoloured pixel, the curve's colour
    // wins.
    for (const ColouredPoint& point : scene.recoloured)
        setIn(out, stride, area, point.at.x, point.at.y, opaque(point.rgb));
}

// Lines run the full client size and test nothing beneath them, unlike rasteriseGrid, so the
// picture's shapes must be painted afterwards to cover them.
void paintViewGrid(const ViewScene& scene, ViewPainter& painter)
{
    const PixelSize size = scene.clientSize;
    for (const std::int32_t column : scene.gridColumns)
        painter.line({column, 0}, {column, size.height - 1}, kGridRgb);
    for (const std::int32_t row : scene.gridRows)
        painter.line({0, row}, {size.width - 1, row}, kGridRgb);
}

void paintViewCurves(const ViewScene& scene, ViewPainter& painter)
{
    for (const ColouredSegment& segment : scene.joins)
        painter.line(segment.from, segment.to, segment.rgb);
    for (const ColouredPoint& point : scene.recoloured)
        painter.fillRect({point.at.x, point.at.y, 1, 1}, point.rgb);
}

namespace {

void paintLegend(const Legend& legend, ViewPainter& painter)
{
    const PixelRect& box = legend.box;
    // The frame is the one pixel rim left when the inner fill covers the rest of this rectangle.
    painter.fillRect(box, kLegendFrameRgb);
    painter.fillRect({box.left + 1, box.top + 1, box.width - 2, box.height - 2}, kLegendRgb);
    for (const LegendRow& row : legend.rows) {
        // Three pixels thick: a colour a pixel wide is hard to tell.
        if (const std::optional<ColouredSegment>& sample = row.sample)
            painter.fillRect({sample->from.x, sample->from.y - 1, sample->to.x - sample->from.x + 1, 3}, sample->rgb);
        painter.text(row.formula);
    }
}

}  // namespace

// Later items cover earlier ones: the legend hides axis numbers beneath it, and each mark goes
// over both and over the marks before it.
void paintViewTexts(const ViewScene& scene, ViewPainter& painter)
{
    for (const TextLabel& label : scene.numbers)
        painter.text(label);
    if (scene.legend)
        paintLegend(*scene.legend, painter);
    for (const PlacedMark& mark : scene.marks) {
        paintRing(mark.at, painter);
        painter.fillRect(mark.label.box, kMarkLabelRgb);
        painter.text(mark.label);
    }
}

}  // namespace kurvix
