// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>

#include "plot/pixel_rect.h"

namespace kurvix {

// The core's sizes and rectangles in the toolkit's types.
constexpr QSize toQSize(PixelSize size) { return QSize(size.width, size.height); }
constexpr QRect toQRect(PixelRect rect) { return QRect(rect.left, rect.top, rect.width, rect.height); }

}  // namespace kurvix
