// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "input/panel.h"
#include "input/window_operations.h"

namespace kurvix {

// What the guided tour drives: the window's boxes and clicks, the texts of the
// fields, and a pause that blocks the window once what has been drawn so far
// is on screen.
class TourStage : public WindowOperations {
public:
    virtual void setText(ControlId field, std::string_view text) = 0;
    virtual void pause(int milliseconds) = 0;
};

// Plays the guided tour from its first message to the end, or up to the first
// error, which passes to the caller and leaves everything as it stands.
void playGuidedTour(TourStage& stage);

}  // namespace kurvix
