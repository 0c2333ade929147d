// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "form/command_line.h"

namespace kurvix {

// Holds the window program's name and help text as one compile-time constant, inline so that every
// source file including the header shares the same object. The text is a raw string: its line
// breaks, spaces and quotation marks are kept exactly as typed, and a comment put inside would
// become part of the help. A closing parenthesis directly followed by a quotation mark ends it, so
// that pair must not occur within the text. The menu names and keys are plain words here, so a
// change to the interface has to be repeated by hand.
inline constexpr ProgramDescription kWindowProgram{"kurvix", R"(Usage: kurvix [QT-OPTION]... [--] [FILE]
Opens Kurvix, a plotter of elementary functions with a Simplified Chinese
interface: choose a kind of curve in the 作图 menu, type its coefficients and
press "ok". FILE, a drawing saved by 保存作图… (.kurvix), is opened at start.
The drawing area's context menu opens, saves, undoes (Ctrl+Z) and redoes
(Ctrl+Y) drawings and lists the recent ones; a .kurvix file dropped on the
window opens too.

作图 > 自定义函数 draws a function you type in x, with a, b, c, d as
parameters read from their fields: for example a|x + b| + c,
if(x < 0, -x, x^2), x + 1/x, 2^x beside log(2, x). It knows + - * / ^, |x|,
products without * (2x, 3sin(x)), pi, e, sin cos tan asin acos atan sqrt
cbrt abs sgn floor ceil ln lg exp log(base, x) and if(condition, value[,
otherwise]); a text it refuses gets a box naming the character.

In a coefficient field Up and Down (or the mouse wheel) step its number by one
unit of its last decimal place, Page Up and Page Down by ten, and move the
last curve with it; in the typed function they step the number at the caret.
动态作图… in the drawing area's context menu plays a coefficient over a
range, as a family of curves or one moving curve; Escape stops it. Holding
Shift over the drawing area (or 跟踪 there) shows x and y on the nearest
curve, the arrow keys move along it and between curves; 关键点… lists and
marks its zeros, extrema and intersections, and 函数值表… lists a table of
values to copy or save as CSV.

  -h, --help     print this help and exit
      --version  print the version and exit
      --         end the options: FILE may start with '-'

Qt's usual options work as in any Qt program, for example -platform NAME,
-display DISPLAY, -style STYLE and -reverse.

Manual: man kurvix
)", true};

}  // namespace kurvix
