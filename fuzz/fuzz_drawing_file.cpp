// SPDX-License-Identifier: MIT
// The drawing file's reader on any bytes: it accepts only actions that draw,
// and what it accepts it writes back to a text that reads the same.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drawing/drawing_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kurvix;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = readDrawing(text);
    if (const auto* refusal = std::get_if<DrawingRefusal>(&read)) {
        if (refusal->line < 1 || refusal->reason.empty())
            std::abort();
        return 0;
    }
    const auto& actions = std::get<std::vector<DrawingAction>>(read);
    for (const DrawingAction& action : actions)
        if (action.kind == DrawingAction::Kind::Click && !isDrawingCommand(action.text))
            std::abort();
    const auto written = drawingText(actions);
    if (!std::holds_alternative<std::string>(written) ||
        readDrawing(std::get<std::string>(written)) != decltype(read)(actions))
        std::abort();
    return 0;
}
