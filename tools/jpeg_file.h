// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "plot/picture.h"

namespace kurvix {

// The client area of `picture` as a baseline JPEG (libjpeg), at quality 90:
// drawn pixels in their colour, `background` elsewhere. Returns the file's
// bytes in `out`, or why they could not be made.
std::optional<std::string> encodeJpeg(const Picture& picture, Argb background, std::string& out);

}  // namespace kurvix
