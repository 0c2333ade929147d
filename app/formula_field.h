// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "drawing/drawing.h"

class QLineEdit;

namespace kurvix {

// What the typed function's field shows when the pointer rests on it: the
// names and functions it knows, with two examples.
void explainFormulaField(QLineEdit& edit);

// Steps the number at the field's caret (stepNumberInFormula), keeping the
// caret just after it. Returns the error box's text, not shown.
std::optional<std::string> stepNumberAtCaret(Drawing& drawing, QLineEdit& edit, int units);

}  // namespace kurvix
