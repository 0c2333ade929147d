// SPDX-License-Identifier: MIT
#include "app/svg_picture.h"

namespace kurvix {

// A window built with a Qt that has no Svg module (the Windows cross-build,
// when Debian's qt6-svg sources could not be had) saves every other format.
std::variant<QByteArray, QString> encodeSvg(const Picture&, QRgb, const ViewScene*)
{
    return QStringLiteral("此版本不能保存 SVG 文件");
}

bool writesSvg() { return false; }

}  // namespace kurvix
