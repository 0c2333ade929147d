// SPDX-License-Identifier: MIT
#include "input/decimal_separator.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace kurvix {

// Finds the user's decimal separator through the system's locale interface and falls back to the
// point unless it is a single ASCII punctuation character. The four ranges tested here leave out
// digits, letters, blanks and control characters.
bool isDecimalSeparator(char c)
{
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

#ifdef _WIN32

// Windows keeps the user's number format in the regional settings, not in the
// environment.
char localeDecimalSeparator()
{
    wchar_t separator[4] = {};
    const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    // The returned length counts the terminating null, so 2 means exactly one character; a failed
    // call returns 0 and yields the point.
    const bool oneAsciiCharacter = length == 2 && separator[0] > 0 && separator[0] < 0x80;
    return oneAsciiCharacter && isDecimalSeparator(static_cast<char>(separator[0])) ? static_cast<char>(separator[0])
                                                                                     : '.';
}

#else

char localeDecimalSeparator()
{
    // A separate locale object leaves the program's own locale unchanged.
    const locale_t numeric = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr))
        return '.';
    const char* const radix = ::nl_langinfo_l(RADIXCHAR, numeric);
    const bool oneCharacter = radix[0] != '\0' && radix[1] == '\0';
    // The character is copied before the locale that owns the string is freed.
    const char separator = oneCharacter && isDecimalSeparator(radix[0]) ? radix[0] : '.';
    ::freelocale(numeric);
    return separator;
}

#endif

}  // namespace kurvix
