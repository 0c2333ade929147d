// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <variant>

#include "form/picture_formats.h"
#include "plot/picture.h"
#include "view/view_scene.h"

namespace kurvix {

// The client area's pixels as an image, as the view shows them when there is
// one; a null image when there is not the memory for it.
QImage pictureImage(const Picture& picture, QRgb background, const ViewScene* view = nullptr);

// The picture drawn with `painter` as rectangles: the background one
// rectangle the size of the client area, and each run of drawn pixels of one
// colour in a row one rectangle over it, one unit a pixel from the painter's
// origin. Vectors stay sharp at any scale, on paper as in a file. A view's
// grid goes under the runs, its segments, colours and texts over them.
void paintPictureAsRectangles(QPainter& painter, const Picture& picture, QRgb background,
                              const ViewScene* view = nullptr);

// The scale and place that fit a picture of `pictureSize` into `area` with
// its aspect kept, centred.
QRectF fittedPlace(QSizeF pictureSize, const QRectF& area);

// The picture as the bytes of a file in `format`, by the toolkit's writers:
// PNG, JPEG and BMP from the client area's pixels, SVG and PDF as rectangles
// one unit a pixel, with a title and the program's name and version. Or why
// it could not be made.
std::variant<QByteArray, QString> encodePicture(const Picture& picture, QRgb background, PictureFormat format,
                                                const ViewScene* view = nullptr);

}  // namespace kurvix
