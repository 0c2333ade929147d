// SPDX-License-Identifier: MIT
#include "view/axis_numbers.h"

#include <algorithm>
#include <array>
#include <string>

#include "view/formula_text.h"

namespace kurvix {

namespace {

// Room kept free between two labels, and between a label and its axis.
constexpr std::int32_t kLabelGap = 8;
constexpr std::int32_t kBelowAxis = 6;
constexpr std::int32_t kLeftOfAxis = 6;

// Boxes that only share an edge do not meet: one from 0 to 10 and one starting at 10 fail the
// strict comparison. The sums are taken in 64 bits, so a box near the end of the 32-bit range
// cannot overflow.
bool meet(const PixelRect& a, const PixelRect& b)
{
    return std::int64_t{a.left} < std::int64_t{b.left} + b.width && std::int64_t{b.left} < std::int64_t{a.left} + a.width &&
           std::int64_t{a.top} < std::int64_t{b.top} + b.height && std::int64_t{b.top} < std::int64_t{a.top} + a.height;
}

// A box flush with the border still counts as inside: left 90 and width 10 fit a client width of
// 100.
bool inside(const PixelRect& box, PixelSize client)
{
    return box.left >= 0 && box.top >= 0 && std::int64_t{box.left} + box.width <= client.width &&
           std::int64_t{box.top} + box.height <= client.height;
}

std::string label(std::int64_t value, char separator) { return writtenNumber(static_cast<double>(value), separator); }

// The least step of 1, 2, 5 × 10^k units that leaves room for the widest
// label between two ticks on each axis; 0 when even the largest cannot.
std::int64_t chooseStep(std::int32_t unitLength, char separator)
{
    for (std::int64_t decade = 1; decade <= kTickReach; decade *= 10)
        for (const std::int64_t factor : {1, 2, 5}) {
            const std::int64_t step = factor * decade;
            // With a reach of 400 the candidates run 1, 2, 5, 10 and so on up to 200; 500 would
            // put no tick but the origin's within reach, so the search ends with 0.
            if (step > kTickReach)
                return 0;
            // The lowest labelled multiple has the most digits and a minus sign as well, so its
            // width stands for all the others.
            const std::int64_t widest = textBoxWidth(label(-(kTickReach / step) * step, separator));
            const std::int64_t spacing = step * unitLength;
            // One step serves both axes, so it must clear a label's width and a line's height. If
            // the widest label took 30 pixels and a line no more, 38 would be needed: at 10 pixels
            // a unit, steps 1 and 2 give 10 and 20, and step 5 is taken with 50.
            if (spacing >= widest + kLabelGap && spacing >= kLineHeight + kLabelGap)
                return step;
        }
    return 0;
}

TextLabel centredBelow(std::int64_t column, std::int32_t axisRow, std::string text)
{
    const std::int32_t width = textBoxWidth(text);
    return {{static_cast<std::int32_t>(column - width / 2), axisRow + kBelowAxis, width, kLineHeight},
            std::move(text), kNumberRgb};
}

// The box ends kLeftOfAxis pixels before the axis whatever its width, so the numbers line up on
// their right: axis column 200 and width 30 give left 164 and right edge 194.
TextLabel leftOf(std::int32_t axisColumn, std::int64_t row, std::string text)
{
    const std::int32_t width = textBoxWidth(text);
    return {{axisColumn - kLeftOfAxis - width, static_cast<std::int32_t>(row - kLineHeight / 2), width, kLineHeight},
            std::move(text), kNumberRgb};
}

// Labels kept earlier win over later ones, so the order of the calls is the order of priority. A
// rejected candidate is simply dropped.
void keepIfFree(std::vector<TextLabel>& labels, TextLabel&& candidate, PixelSize client)
{
    if (!inside(candidate.box, client))
        return;
    if (std::ranges::any_of(labels, [&](const TextLabel& kept) { return meet(kept.box, candidate.box); }))
        return;
    labels.push_back(std::move(candidate));
}

}  // namespace

AxisNumbers axisNumbers(const AxesPlace& axes, PixelSize client, char separator)
{
    AxisNumbers numbers;
    if (axes.unitLength <= 0)
        return numbers;
    numbers.step = chooseStep(axes.unitLength, separator);
    std::vector<TextLabel>& labels = numbers.labels;
    TextLabel zero = leftOf(axes.originX, axes.originY, "0");
    // The 0 keeps its place left of the vertical axis but moves down to the row of the horizontal
    // axis's numbers. Being offered first, it is never displaced by another label.
    zero.box.top = axes.originY + kBelowAxis;
    keepIfFree(labels, std::move(zero), client);
    // The origin's 0 may stand even when no step fits. Returning here also keeps a step of 0 out
    // of the divisions below, and out of the loop, which would not advance.
    if (numbers.step == 0)
        return numbers;
    const std::int64_t stepPixels = numbers.step * axes.unitLength;
    // The horizontal axis's labels first: the vertical one's give way to them.
    for (const bool horizontal : {true, false})
        for (std::int64_t value = -(kTickReach / numbers.step) * numbers.step; value <= kTickReach;
             value += numbers.step) {
            if (value == 0)
                continue;
            // The value is an exact multiple of the step, so the division loses nothing: step 50
            // at 10 pixels a unit makes stepPixels 500, and -100 lands at -2 * 500 = -1000.
            const std::int64_t offset = value / numbers.step * stepPixels;
            // Columns grow with the value, but rows grow downwards, so the vertical axis subtracts
            // the offset.
            if (horizontal)
                keepIfFree(labels, centredBelow(axes.originX + offset, axes.originY, label(value, separator)), client);
            else
                keepIfFree(labels, leftOf(axes.originX, axes.originY - offset, label(value, separator)), client);
        }
    return numbers;
}

std::vector<std::int32_t> gridPlaces(std::int32_t origin, std::int64_t stepPixels, std::int32_t extent)
{
    std::vector<std::int32_t> places;
    // A step of 0, as when no tick fits, gives no grid lines; it would otherwise divide by zero
    // below.
    if (stepPixels <= 0)
        return places;
    // The remainder takes the origin's sign, so an origin left of or above the area needs one more
    // step. With a step of 50, origin 130 starts at 30, and origin -20 gives -20, then 30. The
    // places stop before `extent`.
    const std::int64_t first = origin - (std::int64_t{origin} / stepPixels) * stepPixels;
    for (std::int64_t place = first < 0 ? first + stepPixels : first; place < extent; place += stepPixels)
        places.push_back(static_cast<std::int32_t>(place));
    return places;
}

}  // namespace kurvix
