// SPDX-License-Identifier: MIT
#include "tools/vector_picture.h"

namespace kurvix {

// A build made where cairo is not at hand (the Windows cross-build) still
// plays every other action; `save` reports that it cannot write.
std::optional<std::string> encodeVectorPicture(const Picture&, Argb, VectorFormat, std::string&, const ViewScene*)
{
    return "this build of kurvix-trace writes no SVG or PDF files";
}

// The view's texts need cairo's fonts.
std::optional<std::string> rasteriseViewPicture(const Picture&, const ViewScene&, Argb, std::vector<Argb>&)
{
    return "this build of kurvix-trace draws no view";
}

}  // namespace kurvix
