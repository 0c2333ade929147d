// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "drawing/drawing.h"
#include "input/controls.h"

namespace kurvix {

// Steps the number in a coefficient field by `units` of its last typed
// decimal place (steppedFieldText) and shows the curve with it: in place of
// the last command when that plotted the selected kind, so that stepping
// again and again moves one curve, and as "ok" otherwise. The field is read,
// written and plotted with the user's separator or, when that reads no
// number, with the one the commands in force read the fields with (an opened
// drawing's "0,6" steps to "0,7" under any locale). A
// value the kind refuses leaves the picture as it was; a text that is not a
// number, or a step that would make the text longer than a field holds,
// leaves the field as it is. While the panel is the unit-length form, only
// the text changes: "ok" there would apply it. Returns the error box's text,
// not shown.
std::optional<std::string> stepCoefficient(Drawing& drawing, ControlId field, std::int64_t units);

// The same for the number of the typed function's text at a caret `caret`
// characters from its start (steppedNumberAtCaret). Where the caret touches
// no number nothing happens.
struct FormulaStep {
    std::size_t caret = 0;  // after the number stepped, or where it was
    std::optional<std::string> error;
};
FormulaStep stepNumberInFormula(Drawing& drawing, std::size_t caret, std::int64_t units);

}  // namespace kurvix
