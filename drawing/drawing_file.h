// SPDX-License-Identifier: MIT
#pragma once

// The drawing file (.kurvix): UTF-8 text, a header line naming the format and
// its version, the view it was saved with (a `view NAME on|off` line for each
// item), then the drawing's actions one a line exactly as kurvix-trace reads
// them (drawing/drawing_action.h), so that `kurvix-trace < lesson.kurvix`
// replays it, view and all. The header is a comment to kurvix-trace. The view
// lines are no drawing commands: a version from before the view refuses the
// file at the first of them, and a file without them opens with the view the
// window has.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drawing/drawing_action.h"
#include "view/view_options.h"

namespace kurvix {

inline constexpr std::string_view kDrawingHeaderStart = "# Kurvix drawing, version ";
inline constexpr int kDrawingVersion = 1;

// The first line of every drawing file.
std::string drawingHeader();
// The lines that follow it: the view, a line for each item.
std::vector<std::string> viewLines(const ViewOptions& view);

// Why a text longer than a field holds (kLongestFieldText) is refused, in the
// window's words: for a line that sets one and for a step that would make one.
std::string fieldTextTooLongReason();

// A drawing file is at most 1 MiB. The whole demonstration records some
// 1.5 KB and a curve with its coefficients under 100 bytes, so a long
// session stays far below; a larger file is not a drawing, and replaying it
// could keep the window busy for minutes.
inline constexpr std::size_t kLargestDrawingFile = std::size_t{1} << 20;

// A drawing runs at most 10 000 commands (clicks). A command takes up to about
// a millisecond on the largest client area, so a file of the largest size made
// only of short click lines would keep the window busy for a minute and more;
// this many take seconds at most, and a lesson of many curves runs a few
// hundred.
inline constexpr std::size_t kMostDrawingCommands = 10'000;

// Why a file is not a drawing. `line` counts from 1; 0 when the reason
// concerns no line (a file that cannot be read).
struct DrawingRefusal {
    long line = 0;
    std::string reason;
    bool operator==(const DrawingRefusal&) const = default;
};

// The file's text for the actions, or the refusal when they would make a file
// no one can open again (a line the reader refuses, a file beyond the limit).
// With a view, its lines follow the header.
std::variant<std::string, DrawingRefusal> drawingText(const std::vector<DrawingAction>& actions,
                                                      const std::optional<ViewOptions>& view = std::nullopt);

// The actions of a drawing file's text. A drawing holds only actions that
// draw: sizes, field texts and clicks of the drawing commands
// (isDrawingCommand), and the decimal separator they read the fields with.
// Anything else is refused, at its line: whatever would save a file, end the
// program or play the demonstration, an unknown or malformed line, another
// version, text that is not UTF-8, a line or a file too large. The view its
// lines name, items they leave out off, goes to `view` when given; nothing
// there when the file names none.
std::variant<std::vector<DrawingAction>, DrawingRefusal> readDrawing(std::string_view text,
                                                                     std::optional<ViewOptions>* view = nullptr);

// The same from a file, of which no more than the limit and one byte is read.
std::variant<std::vector<DrawingAction>, DrawingRefusal> loadDrawing(const std::filesystem::path& path,
                                                                     std::optional<ViewOptions>* view = nullptr);

// Writes the drawing whole or not at all; returns the reason it failed.
std::optional<std::string> saveDrawing(const std::filesystem::path& path, const std::vector<DrawingAction>& actions,
                                       const std::optional<ViewOptions>& view = std::nullopt);

}  // namespace kurvix
