// SPDX-License-Identifier: MIT
#include "app/picture_writers.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <new>

#include "app/svg_picture.h"
#include "app/utf8_text.h"
#include "app/view_painting.h"
#include "plot/pixel_runs.h"

namespace kurvix {

namespace {

// Turns a picture into file bytes, an in-memory image or painter calls. encodePicture is the way
// in for files: it turns away an empty client area, then picks an encoder by format. The raster
// formats go through pictureImage, PDF through paintPictureAsRectangles on a painter of its own.
// Failures come back as the QString side of the variant, and a std::bad_alloc thrown on the way is
// reported with the same text as an image that could not be allocated.
const QString kOutOfMemory = QStringLiteral("内存不足");

std::variant<QByteArray, QString> encodeRaster(const Picture& picture, QRgb background, const char* format,
                                               const ViewScene* view)
{
    const QImage image = pictureImage(picture, background, view);
    // A failed QImage allocation gives a null image, not an exception, so encodePicture's catch
    // would miss it.
    if (image.isNull())
        return kOutOfMemory;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named outright because a QBuffer has no file suffix to tell it from.
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return writer.errorString();
    return bytes;
}

// Paints on `device` and ends the painter; false when the device would not
// take a painter.
bool paintOn(QPaintDevice& device, const Picture& picture, QRgb background, const ViewScene* view)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paintPictureAsRectangles(painter, picture, background, view);
    // Ended here and not in the destructor, so that the result reaches the caller.
    return painter.end();
}

std::variant<QByteArray, QString> encodePdf(const Picture& picture, QRgb background, const ViewScene* view)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // One point a pixel, on a page the size of the client area.
    pdf.setResolution(72);
    // A client area of 800 by 600 gives a page of 800 by 600 points. Portrait takes the size as
    // given, even when it is wider than high, and the zero margins keep the painter's origin at
    // the page's corner.
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(picture.clientWidth(), picture.clientHeight()),
                                            QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(fromUtf8(kPictureTitle));
    pdf.setCreator(fromUtf8(pictureCreator()));
    if (!paintOn(pdf, picture, background, view))
        return QStringLiteral("无法生成 PDF 文档");
    // Ending the painter in paintOn made the writer finish the document, so the bytes are complete
    // although `pdf` still exists.
    return bytes;
}

}  // namespace

QImage pictureImage(const Picture& picture, QRgb background, const ViewScene* view)
{
    if (view)
        return viewImage(picture, *view, background);
    // 32 bits a pixel, so that copyRow can write straight into each scan line.
    QImage image(picture.clientWidth(), picture.clientHeight(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < image.height(); ++y)
        picture.copyRow(y, opaque(background), reinterpret_cast<Argb*>(image.scanLine(y)));
    return image;
}

void paintPictureAsRectangles(QPainter& painter, const Picture& picture, QRgb background, const ViewScene* view)
{
    // With a pen, drawRect would also stroke an outline and reach past the rectangle's right and
    // bottom edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(background));
    painter.drawRect(QRect(0, 0, picture.clientWidth(), picture.clientHeight()));
    QtViewPainter viewPainter(painter);
    if (view)
        paintViewGrid(*view, viewPainter);
    // The grid was drawn with this same painter and may have left another pen set.
    painter.setPen(Qt::NoPen);
    // Each run a rectangle of its own: PDF renderers fit a lone rectangle to
    // the pixel grid, where a path of many would bleed into the pixels beside it.
    for (const auto& [color, runs] : pixelRunsByColor(picture, opaque(background))) {
        painter.setBrush(QColor(static_cast<QRgb>(color)));
        // A run with left 10, top 4 and length 3 covers pixels 10 to 12 of row 4.
        for (const PixelRun& run : runs)
            painter.drawRect(QRect(run.left, run.top, run.length, 1));
    }
    if (view) {
        paintViewCurves(*view, viewPainter);
        paintViewTexts(*view, viewPainter);
    }
}

QRectF fittedPlace(QSizeF pictureSize, const QRectF& area)
{
    // A 400 by 300 picture in a 200 by 200 area at the origin becomes 200 by 150, placed 25 down.
    // Small pictures are enlarged as well.
    const QSizeF fitted = pictureSize.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF place(QPointF(), fitted);
    place.moveCenter(area.center());
    return place;
}

std::variant<QByteArray, QString> encodePicture(const Picture& picture, QRgb background, PictureFormat format,
                                                const ViewScene* view)
{
    // Checked first, since a QImage with a zero side is null and would be reported as lack of
    // memory.
    if (picture.clientWidth() == 0 || picture.clientHeight() == 0)
        return QStringLiteral("绘图区没有像素");
    try {
        switch (format) {
        case PictureFormat::svg:
            return encodeSvg(picture, background, view);
        case PictureFormat::pdf:
            return encodePdf(picture, background, view);
        case PictureFormat::jpeg:
            return encodeRaster(picture, background, "jpeg", view);
        case PictureFormat::bmp:
            return encodeRaster(picture, background, "bmp", view);
        // Leaves the switch for the return below, which also serves a value that matches no case.
        case PictureFormat::png:
            break;
        }
        return encodeRaster(picture, background, "png", view);
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
}

}  // namespace kurvix
