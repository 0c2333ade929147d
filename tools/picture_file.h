// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "plot/picture.h"
#include "view/view_scene.h"

namespace kurvix {

// Writes the client area of `picture` to `path` in the format its extension
// names (PNG, SVG or PDF; PNG for a name without one), whole or not at all.
// Returns why the file was not written, or nothing when it was.
// With a view, the file shows the picture as the view does.
std::optional<std::string> savePicture(const Picture& picture, Argb background, const std::string& path,
                                       const ViewScene* view = nullptr);

}  // namespace kurvix
