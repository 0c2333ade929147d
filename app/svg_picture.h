// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <variant>

#include "plot/picture.h"
#include "view/view_scene.h"

namespace kurvix {

// The picture as an SVG document of rectangles, one unit a pixel, with a
// title and the program's name and version; or why it could not be made.
// Written by the toolkit's Svg module (svg_picture.cpp); a build whose Qt
// lacks that module says it writes no SVG (svg_picture_missing.cpp).
std::variant<QByteArray, QString> encodeSvg(const Picture& picture, QRgb background, const ViewScene* view = nullptr);

// Whether this build writes SVG at all: its file dialog offers SVG only then.
bool writesSvg();

}  // namespace kurvix
