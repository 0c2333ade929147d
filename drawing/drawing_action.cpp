// SPDX-License-Identifier: MIT
#include "drawing/drawing_action.h"

#include "drawing/action_reader.h"
#include "form/form_core.h"

namespace kurvix {

// Writes an action as the one line of text that readActionLine parses back, and leaves the
// question of which names are drawing commands to FormCore.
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
    // Reached only when `kind` holds none of the four enumerators; the caller then gets an empty
    // line.
    return {};
}

bool isDrawingCommand(std::string_view name)
{
    return FormCore::isRecorded(name);
}

}  // namespace kurvix
