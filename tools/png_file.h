// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "plot/picture.h"

namespace kurvix {

// Writes the client area of `picture` as an 8-bit RGB PNG: drawn pixels in
// their colour, `background` elsewhere. Returns why the file could not be
// written, as the system words it, or nothing when it was.
std::optional<std::string> savePng(const Picture& picture, Argb background, const std::string& path);

}  // namespace kurvix
