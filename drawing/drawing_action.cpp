// SPDX-License-Identifier: MIT
#include "drawing/drawing_action.h"

#include <algorithm>
#include <array>

#include "drawing/action_reader.h"
#include "input/function_kind.h"

namespace kurvix {

namespace {

constexpr std::array<std::string_view, 6> kCanvasAndPanelCommands = {"N3", "N5", "N19", "Button1", "Button2",
                                                                     "Button3"};

}  // namespace

std::string DrawingAction::line() const
{
    switch (kind) {
    case Kind::Size: return "size " + std::to_string(size.width) + " " + std::to_string(size.height);
    case Kind::Set:
        if (needsEscapes(text))
            return "set-escaped " + std::string(controlName(field)) + " " + escapedFieldText(text);
        return "set " + std::string(controlName(field)) + " " + text;
    case Kind::Click: return "click " + text;
    case Kind::DecimalSeparator: return "decimal-separator " + std::string(1, separator);
    }
    return {};
}

bool isDrawingCommand(std::string_view name)
{
    return std::ranges::find(kCanvasAndPanelCommands, name) != kCanvasAndPanelCommands.end() ||
           std::ranges::any_of(kFunctionKinds, [name](const FunctionKindInfo& kind) { return kind.menuItem == name; });
}

}  // namespace kurvix
