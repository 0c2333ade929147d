// SPDX-License-Identifier: MIT
// Any bytes as a typed function: either refused with a message naming a
// character, or a tree whose canonical form parses to the same tree and whose
// values can be taken anywhere. A first byte ',' makes the decimal separator a
// comma; any other, a point.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/typed_function.h"

namespace {

using namespace kurvix;

void checkTree(const TypedFunction& function, char separator)
{
    const std::string canonical = function.canonicalForm();
    if (canonical.size() <= 1000 && !(parseTypedFunction(canonical, separator) == function))
        std::abort();
    const Coefficients parameters{2.0, -0.5, 1e300, 0.0};
    for (long double x : {0.0L, -1.5L, 7.25L, 1e4000L}) {
        const std::optional<long double> y = function.valueAt(x, parameters);
        if (y && !std::isfinite(*y))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = data[0] == ',' ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        checkTree(parseTypedFunction(text, separator), separator);
    } catch (const CommandError& error) {
        if (!error.message().starts_with("第 ") || error.message().find(" 个字符") == std::string::npos)
            std::abort();
    }
    return 0;
}
