// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "drawing/drawing.h"

class QLineEdit;

namespace kurvix {

class FormCore;

// What the typed function's field shows when the pointer rests on it: the
// names and functions it knows, with two examples whose arguments are
// separated as the fields are read with `decimalSeparator`.
QString formulaFieldTip(char decimalSeparator);

// Gives the field that tip, following the separator `core` reads with.
void explainFormulaField(QLineEdit& edit, const FormCore& core);

// Steps the number at the field's caret (stepNumberInFormula), keeping the
// caret just after it. Returns the error box's text, not shown.
std::optional<std::string> stepNumberAtCaret(Drawing& drawing, QLineEdit& edit, int units);

}  // namespace kurvix
