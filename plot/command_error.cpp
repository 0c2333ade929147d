// SPDX-License-Identifier: MIT
#include "plot/command_error.h"

namespace kurvix {

std::string errorBoxText(const std::string& message)
{
    // Compared as unsigned, so a last byte of 0x80 or more gets the stop too.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.')
        return message;
    return message + '.';
}

}  // namespace kurvix
