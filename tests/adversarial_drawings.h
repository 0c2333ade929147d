// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drawing/drawing_file.h"
#include "input/control_layout.h"

namespace kurvix::testing {

// A drawing file of valid lines that once swamped the window: `commands`
// times a client area a little larger than the last, up to the largest sides,
// each with the axes, whose ticks then land on tiles never drawn before.
// 2,000 commands make 51 KB.
inline std::string changingSizesDrawing(int commands)
{
    std::string text = drawingHeader() + "\n";
    const auto sideAt = [commands](std::int64_t first, int i) {
        return first + (kLargestClientSide - first) * i / std::max(1, commands - 1);
    };
    for (int i = 0; i < commands; ++i)
        text += "size " + std::to_string(sideAt(kStartingClientSize.width, i)) + " " +
                std::to_string(sideAt(kStartingClientSize.height, i)) + "\nclick N3\n";
    return text;
}

// `count` times `line`, each ended.
inline std::string repeatedLines(const std::string& line, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}

// `count` times the same command line after `prefix`, a drawing file.
inline std::string repeatedDrawing(const std::string& prefix, const std::string& line, int count)
{
    return drawingHeader() + "\n" + prefix + repeatedLines(line, count);
}

// The slowest drawing found within the file's limits: `axes` times the axes
// at unit 82 on a client area of about the largest sides, each 32 pixels
// smaller, so that every one puts its ticks on tiles never drawn before (17
// make 30,217 tiles, 18 meet the picture's limit), then `ellipses` times an
// ellipse of a = 6000000, b = 1 at unit 20, which sweeps 97,980 columns on
// them. 850 ellipses make 12 KB.
inline std::string axesThenEllipsesDrawing(int axes, int ellipses)
{
    std::string text = drawingHeader() + "\nclick N19\nset Edit1 82\nclick Button1\n";
    for (int i = 0; i < axes; ++i) {
        const std::string side = std::to_string(kLargestClientSide - 32 * i);
        text += "size " + side + " " + side + "\nclick N3\n";
    }
    text += "click N19\nset Edit1 20\nclick Button1\nclick N8\nset Edit1 6000000\nset Edit2 1\n";
    return text + repeatedLines("click Button1", ellipses);
}

// The slowest drawings found within the file's limits, named for the
// benchmarks: each kind of work the budget weighs, just within it and past it
// (blanking fills, the axes ask for pixels alone, the ellipses' columns add
// to the tiles the axes made), and the changing sizes the picture's limit
// refuses. With the budget's weights 211 ellipses after the 17 axes open, the
// 212th passes; 5,147 axes at the largest sides open, the 5,148th passes.
inline std::vector<std::pair<std::string, std::string>> slowestDrawings()
{
    return {
        {"changing sizes/7 KiB", changingSizesDrawing(300)},
        {"changing sizes/50 KiB", changingSizesDrawing(2000)},
        {"blankings/6445", repeatedDrawing("", "click N5", 6445)},
        {"largest axes/5147", repeatedDrawing("size 65535 65535\n", "click N3", 5147)},
        {"largest axes/9999", repeatedDrawing("size 65535 65535\n", "click N3", 9999)},
        {"axes then ellipses/17+211", axesThenEllipsesDrawing(17, 211)},
        {"axes then ellipses/17+850", axesThenEllipsesDrawing(17, 850)},
    };
}

}  // namespace kurvix::testing
