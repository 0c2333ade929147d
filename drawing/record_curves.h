// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "drawing/drawing.h"
#include "reading/curve_formula.h"

namespace kurvix {

// The curves on the canvas, those plotted since it was last blanked, oldest
// first, as the reading takes them: the record's commands played again on a
// core that draws nowhere, noting the selected kind, the numbers in its
// fields, the unit length and the centre before each "ok" that draws points.
// The record holds every command in force, so undo, redo and opening a
// drawing leave nothing to follow.
std::vector<CurveFormula> curvesOnCanvas(const Drawing& drawing);

}  // namespace kurvix
