// SPDX-License-Identifier: MIT
#include "drawing_session.h"

#include "input/control_layout.h"

namespace kurvix::testing {

namespace {

// Side of the square compared, in pixels: larger than the starting client area of 633 x 640, so it
// takes in a margin to the right and below.
constexpr std::int32_t kLookedAt = 900;

}  // namespace

Moment momentOf(Drawing& drawing, PictureHost& host)
{
    // The pixels follow row by row, 900 * 900 = 810,000 of them, so equal moments agree at each
    // position.
    Moment moment{{}, {}, drawing.core().unitLength()};
    moment.pixels.reserve(std::size_t{kLookedAt} * kLookedAt);
    for (std::int32_t y = 0; y < kLookedAt; ++y)
        for (std::int32_t x = 0; x < kLookedAt; ++x)
            moment.pixels.push_back(host.picture().pixel(x, y));
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        const Panel& panel = drawing.core().panel();
        // Name, visibility and text go into one string, so a change in either of the last two
        // makes the moments differ.
        moment.controls.push_back(std::string(controlName(id)) + (panel.visible(id) ? " shown " : " hidden ") +
                                  panel.text(id));
    }
    return moment;
}

std::vector<std::string> recordOf(const Drawing& drawing)
{
    std::vector<std::string> lines;
    for (const DrawingAction& action : drawing.actions())
        lines.push_back(action.line());
    return lines;
}

// The drawing is built on the host, so `host` must stay declared before `drawing`: members are
// initialised in the order of declaration.
DrawingSession::DrawingSession(char separator, std::chrono::nanoseconds checkpointSpacing, TileAllocator& allocator)
    : host(allocator), drawing(host, separator, checkpointSpacing)
{
    coverWithControls(host.picture(), drawing.core().panel());
    drawing.core().FormShow();
}

void DrawingSession::type(const FieldTexts& texts)
{
    // Only fills in the fields; the caller's next click acts on them.
    for (const auto& [field, text] : texts)
        drawing.core().panel().setText(field, text);
}

}  // namespace kurvix::testing
