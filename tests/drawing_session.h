// SPDX-License-Identifier: MIT
#pragma once

// A drawing as the window starts it, on a host without a toolkit, and what
// undo must put back of it: the tests of the record, the replay and the
// coefficient step share them.

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drawing/drawing.h"
#include "picture_host.h"

namespace kurvix::testing {

// Everything undo must put back: the pixels of the client area (and a margin
// a resize may uncover), the panel and the unit length.
struct Moment {
    std::vector<Argb> pixels;
    std::vector<std::string> controls;
    std::int32_t unitLength;
    bool operator==(const Moment&) const = default;
};

Moment momentOf(Drawing& drawing, PictureHost& host);

// The record as the lines a drawing file holds.
std::vector<std::string> recordOf(const Drawing& drawing);

using FieldTexts = std::vector<std::pair<ControlId, const char*>>;

// A drawing shown as the window shows it, its controls covering the picture
// where the window's widgets do.
struct DrawingSession {
    explicit DrawingSession(char separator = '.',
                            std::chrono::nanoseconds checkpointSpacing = Drawing::kCheckpointSpacing,
                            TileAllocator& allocator = Picture::defaultAllocator());

    PictureHost host;
    Drawing drawing;

    void type(const FieldTexts& texts);
    Moment moment() { return momentOf(drawing, host); }
};

}  // namespace kurvix::testing
