// SPDX-License-Identifier: MIT
#pragma once

struct xcb_connection_t;

namespace kurvix {

// The program's connection to the X server, or null on another platform.
xcb_connection_t* xConnection();

// Returns once the window system has carried out every request the program
// has sent it, so that what was painted and flushed to it is on screen. No
// event is handled meanwhile. Does nothing where there is no window system
// to wait for.
void waitForWindowSystem();

}  // namespace kurvix
