#pragma once

#include <string_view>

#include "form/command_line.h"

namespace kurvix {

inline constexpr ProgramDescription kWindowProgram{"kurvix", R"(Usage: kurvix [QT-OPTION]...
Opens Kurvix, a plotter of elementary functions with a Simplified Chinese
interface: choose a kind of curve in the 作图 menu, type its coefficients and
press "ok".

  -h, --help     print this help and exit
      --version  print the version and exit

Qt's usual options work as in any Qt program, for example -platform NAME,
-display DISPLAY, -style STYLE and -reverse.

Manual: man kurvix
)"};

}  // namespace kurvix
