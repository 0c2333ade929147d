// SPDX-License-Identifier: MIT
#include "app/svg_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QSvgGenerator>

#include "app/picture_writers.h"
#include "app/utf8_text.h"
#include "form/picture_formats.h"

namespace kurvix {

// Renders a picture, with its optional view, into an SVG document in memory by painting it through
// a QPainter on a QSvgGenerator. The generator writes to a buffer over the byte array that is
// returned, and a failed begin or end returns a message instead.
std::variant<QByteArray, QString> encodeSvg(const Picture& picture, QRgb background, const ViewScene* view)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // At the resolution SVG's millimetres assume, a unit shows as a pixel.
    svg.setResolution(96);
    svg.setSize(QSize(picture.clientWidth(), picture.clientHeight()));
    svg.setViewBox(QRect(0, 0, picture.clientWidth(), picture.clientHeight()));
    svg.setTitle(fromUtf8(kPictureTitle));
    svg.setDescription(fromUtf8(pictureCreator()));
    QPainter painter;
    if (!painter.begin(&svg))
        return QStringLiteral("无法生成 SVG 文档");
    paintPictureAsRectangles(painter, picture, background, view);
    // The generator writes the document out as painting ends, so the bytes are complete only after
    // this call.
    if (!painter.end())
        return QStringLiteral("无法生成 SVG 文档");
    return bytes;
}

bool writesSvg() { return true; }

}  // namespace kurvix
