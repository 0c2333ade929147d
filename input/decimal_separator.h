// SPDX-License-Identifier: MIT
#pragma once

namespace kurvix {

// The decimal separator of the user's locale, read afresh from the
// environment as the C library names the locale for numbers: LC_ALL, else
// LC_NUMERIC, else LANG. '.' under C or POSIX, with none of them set, for a
// locale the system does not have, and for a separator that is not one ASCII
// character. On Windows, where the environment names no locale, it is the
// decimal symbol of the user's regional settings. The window and kurvix-trace
// both read fields with it, so the same session under the same environment
// draws the same curve in both.
char localeDecimalSeparator();

}  // namespace kurvix
