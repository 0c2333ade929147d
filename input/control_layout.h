// SPDX-License-Identifier: MIT
#pragma once

#include "input/panel.h"
#include "plot/picture.h"
#include "plot/pixel_rect.h"

namespace kurvix {

// The client area the window starts with.
inline constexpr PixelSize kStartingClientSize{633, 640};

// Makes the controls lying on the client area cover the picture while the
// panel's state shows them.
void coverWithControls(Picture& picture, const Panel& panel);

}  // namespace kurvix
