// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drawing/drawing_action.h"
#include "drawing/drawing.h"
#include "input/controls.h"

namespace kurvix {

// A dynamic graph draws at most this many curves.
inline constexpr std::size_t kMostDynamicGraphCurves = 1000;
// Its numbers have at most this many digits: a longer one is no value a
// double tells apart, and the drawing file holds every curve's text.
inline constexpr std::size_t kLongestDynamicGraphNumber = 30;
// A value has no more integer digits than its ends and a carry, and no more
// decimals than theirs and the few a count adds: a field always holds it.
static_assert(4 * kLongestDynamicGraphNumber <= kLongestFieldText);

// What the dialog asks for, as typed.
struct DynamicGraphRange {
    std::string from;
    std::string to;
    std::string stepOrCount;
    bool byCount = false;  // stepOrCount is the number of curves, from and to included
};

// The values from `from` to `to`, exact in decimal and written as a person
// writes them with `separator`: by the step (its sign does not matter; the
// last value is the last one not past `to`), or spread evenly over the
// number of curves. Or, in Chinese, why there are none: a text that is no
// plain decimal, a step of 0, a count out of 1 .. 1000, more than 1000 curves.
std::variant<std::vector<std::string>, std::string> dynamicGraphValues(const DynamicGraphRange& range,
                                                                        char separator);

// A value the kind refused, with the text of its error.
struct RefusedValue {
    std::string value;
    std::string error;
};

struct DynamicGraphOutcome {
    std::vector<RefusedValue> refused;
    bool stopped = false;
};

// Plots the selected kind with each value in `field` in turn, as "ok" would:
// each curve a command of its own when `keepEach`, or else one plot the next
// value replaces, so that the curve moves and one command remains. A value
// the kind refuses is skipped and leaves nothing drawn. After each curve
// `pause` shows the picture and waits; it returns false when the user stops
// the graph, which ends it there. The field ends with the last value drawn.
DynamicGraphOutcome playDynamicGraph(Drawing& drawing, ControlId field, const std::vector<std::string>& values,
                                     bool keepEach, const std::function<bool()>& pause);

// The box's text naming the refused values, the first ten with their errors.
std::string refusedValuesText(std::string_view coefficient, const std::vector<RefusedValue>& refused);

}  // namespace kurvix
