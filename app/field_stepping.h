// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QLineEdit;

namespace kurvix {

// Up and Down in the field call `step` with 1 and -1, Page Up and Page Down
// with 10 and -10, and the mouse wheel over the field, focused or not, with 1
// or -1 a notch (a touchpad's finer turns add up to notches).
void stepOnArrowsAndWheel(QLineEdit& edit, std::function<void(int units)> step);

}  // namespace kurvix
