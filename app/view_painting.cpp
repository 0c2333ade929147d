// SPDX-License-Identifier: MIT
#include "app/view_painting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include "app/utf8_text.h"

namespace kurvix {

namespace {

// Draws the view through a QPainter: paintViewArea() rasterises the part inside the client area
// into an image, draws that at its place, then lays the texts over it with a QtViewPainter.
// viewImage() runs the same path over a whole new image. QtViewPainter sets this font once, in its
// constructor, and text() relies on it both to measure and to draw.
QFont viewFont()
{
    QFont font(fromUtf8(kFontFamily));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(kFontPixelSize);
    return font;
}

}  // namespace

QtViewPainter::QtViewPainter(QPainter& painter) : painter_(painter) { painter_.setFont(viewFont()); }

void QtViewPainter::fillRect(const PixelRect& rect, std::uint32_t rgb)
{
    painter_.fillRect(QRect(rect.left, rect.top, rect.width, rect.height), QColor(static_cast<QRgb>(rgb)));
}

void QtViewPainter::line(CurvePoint from, CurvePoint to, std::uint32_t rgb)
{
    painter_.setPen(QPen(QColor(static_cast<QRgb>(rgb)), 1, Qt::SolidLine, Qt::SquareCap));
    // Adding 0.5 takes a point from the pixel's corner to its centre: x 3 becomes 3.5.
    painter_.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
}

void QtViewPainter::text(const TextLabel& label)
{
    const QString text = fromUtf8(label.text);
    const double room = label.box.width - 2.0 * kTextInset;
    const double width = QFontMetricsF(painter_.font()).horizontalAdvance(text);
    painter_.save();
    painter_.setPen(QColor(static_cast<QRgb>(label.rgb)));
    painter_.translate(label.box.left + kTextInset, label.box.top + kLineHeight - kBaselineRaise);
    // Squeezes only the width, from the translated left end: a text 120 wide in a room of 90 is
    // scaled by 0.75, and one that fits keeps its size.
    if (width > room)
        painter_.scale(room / width, 1);
    painter_.drawText(QPointF(0, 0), text);
    painter_.restore();
}

void paintViewArea(QPainter& painter, const Picture& picture, const ViewScene& view, QRgb background,
                   const QRect& area)
{
    const QRect inClient = area & QRect(0, 0, picture.clientWidth(), picture.clientHeight());
    if (inClient.isEmpty())
        return;
    QImage pixels(inClient.size(), QImage::Format_RGB32);
    if (pixels.isNull())
        return;
    // The stride is passed in pixels, so bytesPerLine() is divided by the four bytes of an RGB32
    // pixel.
    rasteriseView(picture, view, opaque(background),
                  {inClient.x(), inClient.y(), inClient.width(), inClient.height()},
                  reinterpret_cast<Argb*>(pixels.bits()), static_cast<std::size_t>(pixels.bytesPerLine() / 4));
    painter.drawImage(inClient.topLeft(), pixels);
    QtViewPainter texts(painter);
    paintViewTexts(view, texts);
}

QImage viewImage(const Picture& picture, const ViewScene& view, QRgb background)
{
    QImage image(picture.clientWidth(), picture.clientHeight(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    paintViewArea(painter, picture, view, background, image.rect());
    return image;
}

}  // namespace kurvix
