// SPDX-License-Identifier: MIT
#include "app/window_system.h"

namespace kurvix {

// Where Qt talks to the window system itself, it acts on every close request
// and knows when its window is gone, and painting waits for nothing more.

bool watchesWindowSystemEvents() { return false; }

WindowSystemEvent nativeWindowEvent(const QByteArray&, const void*, WId) { return WindowSystemEvent::other; }

void waitForWindowSystem() {}

}  // namespace kurvix
