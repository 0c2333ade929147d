// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kurvix {

// What a command reaches through the window rather than on its own: the
// information box, and the click operation of the menu items and buttons,
// which runs their handler as a click would whether or not the control is
// visible and lets the handler's errors pass to the caller.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;
    // A modal information box; returns when it has been closed.
    virtual void showMessage(std::string_view text) = 0;
    virtual void invokeClick(std::string_view name) = 0;
};

}  // namespace kurvix
