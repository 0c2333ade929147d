// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "tools/raster_rows.h"

namespace kurvix {

// The rows as a baseline JPEG (libjpeg), at quality 90. Returns the file's
// bytes in `out`, or why they could not be made.
std::optional<std::string> encodeJpeg(const RasterRows& rows, std::string& out);

}  // namespace kurvix
