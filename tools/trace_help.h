// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "form/command_line.h"

namespace kurvix {

// Holds the program's name and its complete help text in one compile-time constant, which is
// inline so that several source files can include the header and share a single object. The text
// is a raw string literal: line breaks, indentation and backslashes reach the reader exactly as
// typed, so the \n in the printf examples and the \x0d of set-escaped stay visible as written.
// Quotation marks need no escape, but a closing parenthesis directly followed by one would end the
// literal early. Limits and exit statuses are plain words here, tied to no constant, so they have
// to be kept in step by hand with the code that applies them.
inline constexpr ProgramDescription kTraceProgram{"kurvix-trace", R"(Usage: kurvix-trace < SCRIPT
Plays a session of Kurvix without a window: reads actions, one a line, from
standard input, runs them through the window's own commands and prints every
event on standard output.

Actions (blank lines and lines starting with # are skipped; lines end in LF
or CRLF, hold at most 4096 bytes of UTF-8 and may follow a byte-order mark):
  size W H        set the client area to W x H pixels (at most 65535 a side)
  click NAME      click a menu item or button: N1-N21, B1, sin1, cos1, tan1,
                  V1-V6, Button1-Button3
  set NAME TEXT   set the text of Edit1-Edit4 or Edit5 (the typed function
                  of N21) to everything after NAME and the blank that
                  follows it (at most 1000 characters)
  set-escaped NAME TEXT
                  the same, \\ being a backslash and \xHH (lower-case hex)
                  a control character such as \x0d (CR) or \x0a (LF)
  step NAME UNITS step the number in Edit1-Edit4 by UNITS of its last decimal
                  place and replot, as Up and Down (1, -1) and Page Up and
                  Page Down (10, -10) do in the window
  step Edit5 CARET UNITS
                  the same for the number of the typed function in which, or
                  just after which, the caret stands CARET characters from
                  the start (nothing happens where it touches no number)
  decimal-separator C
                  read the fields of the commands after it with the
                  punctuation character C as well as the point (without it,
                  the locale's)
  state           print the unit length and the state of every control
  save FILE       write the client area's picture to FILE as PNG, SVG, PDF or
                  JPEG by its extension (.png, .svg, .pdf, .jpg, .jpeg; PNG
                  without one)
  view NAME on|off
                  turn an item of the view on or off (NAME one of colours,
                  legend, numbers, grid, join; all off at the start): how
                  the next save shows the picture, never its pixels
  record          print the drawing's record as a drawing file, each line
                  after "record "
  undo, redo      take back the last command, or run it again
  points          print the last curve's zeros, minima, maxima and
                  y-intercept over the columns it was drawn at, by x, as
                  point KIND X Y (KIND zero, minimum, maximum, y-intercept)
  points N        print where the last curve meets the N-th curve drawn since
                  the canvas was blanked, as point intersection X Y
  table FROM TO STEP
                  print the last curve's value from FROM to TO by STEP (plain
                  decimals, at most 10000 rows) as row X Y, Y being undefined
                  where the curve has none; a conic gives two rows for each X

Events: pixel X Y COLOR, message TEXT, error TEXT, pause MS, close; and for
points and table, which draw and record nothing, point and row lines, their
numbers with 10 significant digits and "." as the separator.

Options:
  -h, --help     print this help and exit
      --version  print the version and exit
      --         end the options

Exit status: 0 at the end of the script or when the window closes, 2 at the
first bad line, 3 when the file of a save or the events cannot be written, or
the extension of a save names no format.

Example, the parabola y = 0.3x^2 - 3x + 2:
  printf 'click N7\nset Edit1 0.3\nset Edit2 -3\nset Edit3 2\nclick Button1\n' | kurvix-trace
and the same parabola typed as a function of N21 (自定义函数):
  printf 'click N21\nset Edit5 0.3x^2 - 3x + 2\nclick Button1\n' | kurvix-trace

Manual: man kurvix-trace
)"};

}  // namespace kurvix
