#include "input/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace kurvix {

char localeDecimalSeparator()
{
    const locale_t numeric = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr))
        return '.';
    const char* const radix = ::nl_langinfo_l(RADIXCHAR, numeric);
    const bool oneAsciiCharacter = radix[0] != '\0' && radix[1] == '\0' && static_cast<unsigned char>(radix[0]) < 0x80;
    const char separator = oneAsciiCharacter ? radix[0] : '.';
    ::freelocale(numeric);
    return separator;
}

}  // namespace kurvix
