// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

namespace kurvix {

// The core's texts are UTF-8; the window shows them as QStrings.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kurvix
