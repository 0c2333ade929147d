// SPDX-License-Identifier: MIT
// Any text either converts to a 32-bit integer or fails with exactly the
// conversion message naming the text.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/number_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        kurvix::parseIntegerField(text);
    } catch (const kurvix::ConversionError& error) {
        if (error.message() != "'" + std::string(text) + "' is not a valid integer value")
            std::abort();
    }
    return 0;
}
