// SPDX-License-Identifier: MIT
#include "tools/jpeg_file.h"

namespace kurvix {

// A build made where libjpeg is not at hand (the Windows cross-build) still
// plays every other action; `save` reports that it cannot write.
std::optional<std::string> encodeJpeg(const RasterRows&, std::string&)
{
    return "this build of kurvix-trace writes no JPEG files";
}

}  // namespace kurvix
