// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "plot/picture.h"

namespace kurvix {

// A picture turned into the bytes of a file, or why it could not be.
struct EncodedPicture {
    std::string bytes;
    std::optional<std::string> failure;
};

// The client area of `picture` as an 8-bit RGB PNG: drawn pixels in their
// colour, `background` elsewhere.
EncodedPicture encodePng(const Picture& picture, Argb background);

// Encodes the picture and writes it whole or not at all. Returns why the file
// could not be written, as the system words it, or nothing when it was.
std::optional<std::string> savePng(const Picture& picture, Argb background, const std::string& path);

}  // namespace kurvix
