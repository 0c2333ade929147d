// SPDX-License-Identifier: MIT
#pragma once

// The record of the work as the drawing keeps it: for each command in it, the
// inputs it read that differ from what the record had before, and the
// command's own cost. A replay of the steps from the start gives the same
// picture, panel and unit length.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/drawing_action.h"
#include "input/panel.h"
#include "plot/pixel_rect.h"

namespace kurvix {

// What the record says a replay has besides picture, panel and unit length:
// the client size in force, the fields' texts and the decimal separator,
// which a drawing that names none leaves to the reader's own.
struct RecordedInputs {
    PixelSize size;
    std::array<std::string, kTypedFields.size()> fields;
    std::optional<char> separator;
};

// The actions that take a replay from `recorded` to `now`: the client size,
// the decimal separator, then each field, each only where it differs.
std::vector<DrawingAction> inputsThatDiffer(const RecordedInputs& recorded, const RecordedInputs& now);

struct RecordedStep {
    std::vector<DrawingAction> inputs;           // size, separator and set actions before the click
    std::string name;                            // the menu item or button clicked
    std::chrono::steady_clock::duration work{};  // the command's own time, boxes and pauses left out
    std::uint64_t cost = 0;                      // the picture's work it asked for
    std::uint64_t costThrough = 0;               // the same of this step and all before it
    bool plotsKind = false;                      // "ok" plotting the selected kind
};

}  // namespace kurvix
