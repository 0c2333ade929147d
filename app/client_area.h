// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

#include "plot/pixel_rect.h"

class QMainWindow;
class QScrollArea;

namespace kurvix {

class Canvas;
class WindowServices;

// The window's client area and the window's place around it: the canvas in
// a view that scrolls only when the window cannot show all of it, the
// starting size and place kept on the screen, and the size an opened drawing
// was made at.
class ClientArea final {
public:
    ClientArea(QMainWindow& window, Canvas& canvas, WindowServices& services);

    // The view the window shows below its menu.
    QScrollArea& view() { return *view_; }

    // The starting client size at the starting place, moved and shrunk
    // onto the screen where it reaches beyond it.
    void placeAtStart();
    // The window is on screen for the first time, framed by the window
    // manager: placed again, and given the size of a drawing opened before.
    void shownOnScreen();

    // A drawing opened ends with the client size it was made at, so that new
    // plots keep its centre: the window takes that size when the whole
    // window then still fits on its screen; otherwise the canvas keeps it and
    // the window fills the screen and scrolls, opening on the drawing's
    // centre. A size the window cannot take is told.
    void takeDrawingsSize(PixelSize drawn);

private:
    void sizeToStart();
    void keepOnScreen();
    void scrollStartingClientArea();
    QRect availableScreenArea() const;
    void scrollToCentre();

    QMainWindow& window_;
    Canvas& canvas_;
    WindowServices& services_;
    QScrollArea* view_;
    bool onScreen_ = false;                        // shown with its frame at least once
    std::optional<PixelSize> pendingDrawingSize_;  // a drawing's, opened before that
};

}  // namespace kurvix
