// SPDX-License-Identifier: MIT
#include "tools/png_file.h"

namespace kurvix {

// A build made where libpng is not at hand (the Windows cross-build) still
// plays every other action; `save` reports that it cannot write.
std::optional<std::string> savePng(const RasterRows&, const std::string&)
{
    return "this build of kurvix-trace writes no PNG files";
}

}  // namespace kurvix
