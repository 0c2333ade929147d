// SPDX-License-Identifier: MIT
#pragma once

namespace kurvix {

// What may separate a number's whole part from its fraction besides the
// point: one ASCII punctuation character.
bool isDecimalSeparator(char c);

// The decimal separator of the user's locale, read from the environment as
// the C library names the locale for numbers: LC_ALL, else LC_NUMERIC, else
// LANG. '.' under C or POSIX, with none of them set, for a locale the system
// does not have, and for a separator isDecimalSeparator refuses. On Windows,
// where the environment names no locale, it is the decimal symbol of the
// user's regional settings. Each program reads it once, as it starts, and
// hands it to the commands; a drawing names the separator its texts were
// read with, so that it draws the same under any locale.
char localeDecimalSeparator();

}  // namespace kurvix
