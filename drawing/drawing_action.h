// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "input/panel.h"
#include "plot/pixel_rect.h"

namespace kurvix {

// One line of a drawing, in kurvix-trace's own action language: the client
// size in force, a field's text, a click, or the decimal separator the
// commands after it read the fields with.
struct DrawingAction {
    enum class Kind { Size, Set, Click, DecimalSeparator };

    Kind kind = Kind::Click;
    PixelSize size{};                 // Size
    ControlId field = ControlId::Edit1;  // Set
    std::string text;                 // Set: the field's text; Click: the name clicked
    char separator = '.';             // DecimalSeparator

    static DrawingAction resize(PixelSize size) { return {Kind::Size, size, ControlId::Edit1, {}}; }
    static DrawingAction set(ControlId field, std::string_view text)
    {
        return {Kind::Set, {}, field, std::string(text)};
    }
    static DrawingAction click(std::string_view name) { return {Kind::Click, {}, ControlId::Edit1, std::string(name)}; }
    static DrawingAction decimalSeparator(char separator)
    {
        return {Kind::DecimalSeparator, {}, ControlId::Edit1, {}, separator};
    }

    // As kurvix-trace reads it, without the line break. A text with a control
    // character (a line break, a CR, NUL, …) is written escaped, as
    // "set-escaped NAME TEXT"; every other text as it is.
    std::string line() const;
    bool operator==(const DrawingAction&) const = default;
};

// The menu items and buttons whose commands change the drawing or the state a
// drawing depends on, as their rows in the menu and button tables say: the
// axes, blanking, the kinds, the unit-length setting, "ok", hiding and showing
// the panel. Not exit, help, About, the demonstration (whose own commands are
// these) nor the submenus.
bool isDrawingCommand(std::string_view name);

}  // namespace kurvix
