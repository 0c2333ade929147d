#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QWidget>
#include <vector>

#include "plot/surface.h"

namespace kurvix {

// The window's client area as a drawing surface. Every pixel set is kept in a
// picture, so whatever repaints the window (another window passing over it, a
// resize, minimising) shows the drawing again. Pixels keep their client
// coordinates when the window is resized; where nothing was ever drawn the
// background, the button-face colour, shows through.
class Canvas final : public QWidget, public Surface {
public:
    explicit Canvas(QWidget* parent = nullptr);

    // A control lying on the canvas: while it is visible, pixels set under it
    // are dropped.
    void addCoveringControl(const QWidget& control);

    // What has been drawn: transparent where no pixel was ever set.
    const QImage& picture() const { return picture_; }

    // Asks for a repaint of everything drawn since the last one.
    void updateDrawnArea();

    // The colour a pixel of `color` gets when set now.
    QRgb resolved(Color color) const;

    std::int32_t clientWidth() const override { return width(); }
    std::int32_t clientHeight() const override { return height(); }
    void setPixel(std::int32_t x, std::int32_t y, Color color) override;
    // Writes the shown part of the rectangle into the picture at once.
    void fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                  Color color) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isCovered(QPoint point) const;
    QRect clientPart(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) const;
    void growPictureTo(QSize size);
    void markDrawn(const QRect& area);

    QImage picture_;
    QRect drawnSinceUpdate_;
    std::vector<const QWidget*> coveringControls_;
};

}  // namespace kurvix
