// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>

#include "plot/picture.h"
#include "view/view_scene.h"

namespace kurvix {

// The view on a QPainter: rectangles, lines through pixel centres and texts
// in the view's monospaced face, shrunk to their boxes. On a file's or the
// printer's painter the texts stay text.
class QtViewPainter final : public ViewPainter {
public:
    explicit QtViewPainter(QPainter& painter);
    void fillRect(const PixelRect& rect, std::uint32_t rgb) override;
    void line(CurvePoint from, CurvePoint to, std::uint32_t rgb) override;
    void text(const TextLabel& label) override;

private:
    QPainter& painter_;
};

// `area` of the client area as the view shows it, painted at its place.
void paintViewArea(QPainter& painter, const Picture& picture, const ViewScene& view, QRgb background,
                   const QRect& area);

// The client area as the view shows it; a null image when there is not the
// memory for it.
QImage viewImage(const Picture& picture, const ViewScene& view, QRgb background);

}  // namespace kurvix
