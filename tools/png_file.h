// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "tools/raster_rows.h"

namespace kurvix {

// A picture turned into the bytes of a file, or why it could not be.
struct EncodedPicture {
    std::string bytes;
    std::optional<std::string> failure;
};

// The rows as an 8-bit RGB PNG.
EncodedPicture encodePng(const RasterRows& rows);

// Encodes the picture and writes it whole or not at all. Returns why the file
// could not be written, as the system words it, or nothing when it was.
std::optional<std::string> savePng(const RasterRows& rows, const std::string& path);

}  // namespace kurvix
