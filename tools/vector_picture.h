// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "plot/picture.h"

namespace kurvix {

enum class VectorFormat { svg, pdf };

// The client area of `picture` as an SVG or a PDF document drawn by cairo,
// one unit a pixel: the background one rectangle the size of the client
// area, and each run of drawn pixels of one colour in a row one rectangle
// over it. Rasterised at one pixel a unit it gives the PNG's pixels. Returns
// the document in `out`, or why it could not be made.
std::optional<std::string> encodeVectorPicture(const Picture& picture, Argb background, VectorFormat format,
                                               std::string& out);

}  // namespace kurvix
