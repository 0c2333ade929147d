// SPDX-License-Identifier: MIT
// Any text either converts to a finite double or fails with exactly the
// conversion message naming the text, or with an overflow.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/number_conversion.h"
#include "plot/real.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = static_cast<char>(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const double value = kurvix::parseFloatField(text, separator);
        if (!std::isfinite(value))
            std::abort();
    } catch (const kurvix::ConversionError& error) {
        if (error.message() != "'" + std::string(text) + "' is not a valid floating point value")
            std::abort();
    } catch (const kurvix::FloatError& error) {
        if (error.fault() != kurvix::FloatFault::Overflow)
            std::abort();
    }
    return 0;
}
