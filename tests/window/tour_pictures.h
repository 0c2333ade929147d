// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <vector>

namespace kurvix::testing {

// What the canvas shows at each pause of the guided tour and after its end: a
// few pixels of what was drawn last, worked out from the step's formula, and
// a few that must show the background. In client coordinates of the starting
// 633 x 640 client area, above the input panel. The centre is (316.5, 320); a
// point (x, y) of a curve at u pixels per unit lies in row 320 - y*u and, for
// an even column offset x*u, in column 316 + x*u (Round(x*u + 316.5) rounds the
// tie to the even column).
enum class Ink { Red, Yellow, Navy, Background };

struct InkedPixel {
    QPoint point;
    Ink ink;
};

struct TourPicture {
    const char* drawing;
    std::vector<InkedPixel> pixels;
};

// The axes' lines run along column 316 and row 320; ticks are 5 pixels long,
// in rows 317 to 321 on the horizontal axis and columns 314 to 318 on the
// vertical one, one unit apart.
inline std::vector<InkedPixel> axesAt20PixelsPerUnit()
{
    return {{{316, 105}, Ink::Yellow},     {{100, 320}, Ink::Yellow},     {{336, 317}, Ink::Navy},
            {{314, 300}, Ink::Navy},       {{326, 317}, Ink::Background}, {{314, 310}, Ink::Background}};
}

// One entry per pause, in order.
inline const std::vector<TourPicture> kPicturesAtThePauses = {
    {"the axes, a tick every 20 pixels", axesAt20PixelsPerUnit()},
    {"the line y = x - 3: x = -5, 2, 10",
     {{{216, 480}, Ink::Red}, {{356, 340}, Ink::Red}, {{516, 180}, Ink::Red}}},
    {"the parabola y = 0.3x^2 - 3x + 2: x = -2, 5, 10",
     {{{276, 136}, Ink::Red}, {{416, 430}, Ink::Red}, {{516, 280}, Ink::Red}}},
    {"the cubic y = 0.4x^3 - 0.1x^2 - 0.2x - 1.5: x = -1, 1, 2",
     {{{296, 356}, Ink::Red}, {{336, 348}, Ink::Red}, {{356, 302}, Ink::Red}}},
    {"the sine y = sin(x + pi/6) - 1.5: x = -2, 2, 5 (rows 369.9, 338.4, 363.8)",
     {{{276, 370}, Ink::Red}, {{356, 338}, Ink::Red}, {{416, 364}, Ink::Red}}},
    {"the hyperbola y^2/25 - x^2/16 = 1: x = -4 and 4, y = +-7.07",
     {{{236, 179}, Ink::Red}, {{396, 179}, Ink::Red}, {{396, 461}, Ink::Red}}},
    {"a blank canvas, the axes with a tick every 10 pixels",
     {{{316, 105}, Ink::Yellow},
      {{326, 317}, Ink::Navy},
      {{314, 310}, Ink::Navy},
      {{396, 179}, Ink::Background},
      {{516, 280}, Ink::Background}}},
    {"the logarithm y = 3 log3(x) - 1.5 at 10 pixels per unit: x = 1, 3, 9",
     {{{326, 335}, Ink::Red}, {{346, 305}, Ink::Red}, {{406, 275}, Ink::Red}}},
    {"the exponential y = 3 * 3^x - 1.5 at 10 pixels per unit, x = -2, -1, 1, beside the logarithm",
     {{{296, 332}, Ink::Red}, {{306, 325}, Ink::Red}, {{326, 245}, Ink::Red}, {{406, 275}, Ink::Red}}},
};

inline const TourPicture kPictureAfterTheTour = {
    "a blank canvas, the axes with a tick every 20 pixels",
    [] {
        std::vector<InkedPixel> pixels = axesAt20PixelsPerUnit();
        pixels.push_back({{406, 275}, Ink::Background});
        pixels.push_back({{326, 245}, Ink::Background});
        return pixels;
    }(),
};

inline QRgb colorOf(Ink ink, QRgb background)
{
    switch (ink) {
    case Ink::Red: return qRgb(0xFF, 0x00, 0x00);
    case Ink::Yellow: return qRgb(0xFF, 0xFF, 0x00);
    case Ink::Navy: return qRgb(0x00, 0x00, 0x80);
    case Ink::Background: return background;
    }
    return background;
}

// The pixels of the picture that the client image does not show, one line each.
inline QStringList pixelsNotShown(const QImage& client, const TourPicture& picture, QRgb background)
{
    QStringList wrong;
    for (const InkedPixel& pixel : picture.pixels) {
        const QRgb shown = client.pixel(pixel.point) & RGB_MASK;
        const QRgb expected = colorOf(pixel.ink, background) & RGB_MASK;
        if (shown != expected)
            wrong << QStringLiteral("(%1, %2) shows #%3 instead of #%4")
                         .arg(pixel.point.x())
                         .arg(pixel.point.y())
                         .arg(shown, 6, 16, QLatin1Char('0'))
                         .arg(expected, 6, 16, QLatin1Char('0'));
    }
    return wrong;
}

}  // namespace kurvix::testing
