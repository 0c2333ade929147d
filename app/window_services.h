// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "plot/pixel_rect.h"

class QMessageBox;

namespace kurvix {

// What the window does for its parts (the drawing files, the picture's
// export, the dynamic graph, the fields): its boxes, its pauses and its
// client area. Once the window closes, a box asked for outside a command
// shows no more, and one asked for inside a command ends the command.
class WindowServices {
public:
    // An information box for the command under way; throws
    // CommandAbandoned once the window closes.
    virtual void showMessage(const QString& text) = 0;
    // An information box outside any command.
    virtual void tell(const QString& text) = 0;
    // The box for an error that ended what the user asked for.
    virtual void showError(const QString& text) = 0;
    // Shows a question box, ready with its buttons, and returns once it is
    // answered.
    virtual void ask(QMessageBox& box) = 0;
    // The pause between a dynamic graph's curves: Escape ends it, and with
    // it the graph (false); even 0 ms lets the window answer. Throws
    // CommandAbandoned once the window closes.
    virtual bool pauseUnlessEscaped(int milliseconds) = 0;
    // Gives the client area the size a drawing ends with, where it fits.
    virtual void takeDrawingsClientArea(PixelSize drawn) = 0;

protected:
    ~WindowServices() = default;
};

}  // namespace kurvix
