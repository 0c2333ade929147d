// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

#include "plot/picture.h"
#include "plot/surface.h"
#include "view/view_scene.h"

namespace kurvix {

class FormCore;

// The window's client area as a drawing surface: a view of the core's
// picture, which keeps every pixel drawn and drops those outside the client
// area or under the panel and the show button. Whatever repaints the window
// (another window passing over it, a resize, minimising) shows the drawing
// again over the background, the button-face colour. Hovering still shows the
// coordinates of the point under the pointer.
class Canvas final : public QWidget, public Surface {
public:
    explicit Canvas(const FormCore& core, QWidget* parent = nullptr);

    const Picture& picture() const { return picture_; }
    // The picture at the client area's current size.
    const Picture& shownPicture();
    Picture& picture() { return picture_; }
    QRgb background() const;
    // The view of the picture at the client area's current size, with the
    // core's items and the points marked; nothing while every item is off
    // and no point is marked.
    std::optional<ViewScene> shownView();
    // The view's items changed: a legend turned off goes back to its corner
    // the next time it shows.
    void viewChanged();
    // The client area at its current size as the user sees it without the
    // controls, with the view; a null image when there is not the memory for it.
    QImage snapshot();
    // The tooltip at a client point: its coordinates in units of the current
    // unit length from the centre, or nothing at a unit length of 0.
    std::optional<QString> coordinatesAt(QPoint point) const;

    // Asks for a repaint of everything drawn since the last one.
    void updateDrawnArea();
    // Runs `change`, which rewrites the picture (an undo, a redo), and asks
    // for a repaint of only the tiles whose pixels it changed: on a large
    // client area that is a small part of it.
    void updateChangesOf(const std::function<void()>& change);

    // Painted over the picture after it, never into it: a view layer that
    // no copy, save or print of the picture holds.
    void setOverlay(std::function<void(QPainter&)> paintOverlay) { paintOverlay_ = std::move(paintOverlay); }
    // The points marked over the picture, asked for each time the view is
    // laid out: the window, its copies, files and prints show them.
    void setPointMarks(std::function<std::vector<PointMark>()> pointMarks) { pointMarks_ = std::move(pointMarks); }

    std::int32_t clientWidth() const override { return width(); }
    std::int32_t clientHeight() const override { return height(); }
    void setPixel(std::int32_t x, std::int32_t y, Color color) override;
    void fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                  Color color) override;
    void curveStarting(const CurveFacts& facts) override { picture_.curveStarting(facts); }
    void sweepingOffset(std::int32_t offset) override { picture_.sweepingOffset(offset); }
    void curveEnded(bool stoppedByError) override { picture_.curveEnded(stoppedByError); }
    void axesDrawn(const AxesPlace& axes) override { picture_.axesDrawn(axes); }
    void canvasBlanked() override { picture_.canvasBlanked(); }

protected:
    // The legend can be dragged with the left button, anywhere in the
    // client area, as long as the window runs.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followClientSize();
    void markDrawn(const QRect& area);

    const FormCore& core_;
    Picture picture_;
    QRect drawnSinceUpdate_;
    std::optional<CurvePoint> legendAt_;      // where it was dragged to
    std::optional<QPoint> grabbedInLegend_;  // while dragging: the point held, from its corner
    std::function<void(QPainter&)> paintOverlay_;
    std::function<std::vector<PointMark>()> pointMarks_;
};

}  // namespace kurvix
