// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "plot/picture.h"
#include "view/view_scene.h"

namespace kurvix {

enum class VectorFormat { svg, pdf };

// The client area of `picture` as an SVG or a PDF document drawn by cairo,
// one unit a pixel: the background one rectangle the size of the client
// area, and each run of drawn pixels of one colour in a row one rectangle
// over it. Rasterised at one pixel a unit it gives the PNG's pixels. Returns
// the document in `out`, or why it could not be made.
// With a view, its grid lies under the runs, its joining segments and
// curves' colours over them as shapes, its numbers and legend over all as
// text (an SVG's <text>, a PDF's text with its font).
std::optional<std::string> encodeVectorPicture(const Picture& picture, Argb background, VectorFormat format,
                                               std::string& out, const ViewScene* view = nullptr);

// The client area as the view shows it, its texts drawn by cairo: width ×
// height pixels row after row into `pixels`. Or why it could not be made.
std::optional<std::string> rasteriseViewPicture(const Picture& picture, const ViewScene& view, Argb background,
                                                std::vector<Argb>& pixels);

}  // namespace kurvix
