// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtGui/qwindowdefs.h>

namespace kurvix {

// What the window needs from the window system beneath the toolkit. The X11
// implementation (window_system_x11.cpp) is built where Qt runs on X; the
// plain one (window_system_plain.cpp) elsewhere, where Qt alone does.

// Whether nativeWindowEvent can ever report anything on this platform.
bool watchesWindowSystemEvents();

enum class WindowSystemEvent { other, closeRequested, destroyed };

// What the toolkit's native event `message` of type `eventType` means for the
// top-level window `window`: a close request (which Qt drops while a modal box
// blocks the window), the window destroyed by another program, or neither.
WindowSystemEvent nativeWindowEvent(const QByteArray& eventType, const void* message, WId window);

// Returns once the window system has carried out every request the program
// has sent it, so that what was painted and flushed to it is on screen. No
// event is handled meanwhile. Does nothing where there is no window system
// to wait for.
void waitForWindowSystem();

}  // namespace kurvix
