// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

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

// `count` times the same command line after `prefix`, a drawing file.
inline std::string repeatedDrawing(const std::string& prefix, const std::string& line, int count)
{
    std::string text = drawingHeader() + "\n" + prefix;
    for (int i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}

}  // namespace kurvix::testing
