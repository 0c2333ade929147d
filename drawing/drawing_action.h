// SPDX-License-Identifier: MIT
#pragma once

// The language of drawing actions, one a line, as both programs read it: the
// window's drawing files and kurvix-trace's scripts. Lines end in LF or CRLF,
// the first may start with a UTF-8 byte-order mark, a line of blanks or one
// starting with '#' is ignored. A refusal is data (a fault and its details);
// each program words it in its own language. Writing a line and reading it
// are here together, so that whatever one writes the other reads back.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "input/panel.h"
#include "plot/pixel_rect.h"
#include "view/view_options.h"

namespace kurvix {

// The longest text a field holds, in the window's characters (UTF-16 code
// units): the window takes no more and tells so, and no line may set more.
inline constexpr std::size_t kLongestFieldText = 1000;

// How many of the window's characters (UTF-16 code units) the UTF-8 text
// takes: what kLongestFieldText bounds.
std::size_t windowLength(std::string_view text);

// The longest line, its end (LF or CRLF) aside. A field's longest text fits
// even when every character is written as a four-byte escape.
inline constexpr std::size_t kLongestActionLine = 4096;
static_assert(kLongestActionLine >= std::string_view("set-escaped Edit1 ").size() + 4 * kLongestFieldText);

// The largest client area a line may set, on each side: what an X window can
// have.
inline constexpr std::int32_t kLargestClientSide = 65535;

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

// Why a line is not an action.
enum class LineFault {
    TooLong,             // longer than kLongestActionLine
    NotUtf8,             // its bytes are not UTF-8 text
    ControlCharacter,    // a control character other than the tab; detail: it, escaped
    StartsWithBlank,     // a blank where the action's name belongs
    UnknownAction,       // detail: the action's name
    SizeNeedsTwoSides,   // "size" without a width and a height
    SizeNotANumber,      // detail: the side as written
    SizeTooLarge,        // detail: the side as written
    NoSuchField,         // detail: the name
    NoSuchItem,          // detail: the name
    BadEscape,           // detail: the escape as written
    TextTooLong,         // a field's text over kLongestFieldText
    BadDecimalSeparator, // detail: what follows the action
    StepNeedsUnits,      // "step" without a field and a number of units
    StepUnitsNotANumber, // detail: the units as written
    StepNeedsCaret,      // "step Edit5" without the caret's place and a number of units
    StepCaretNotANumber, // detail: the caret's place as written
    BadViewSwitch,       // "view" without an item's name and on or off; detail: what follows
};

struct LineRefusal {
    LineFault fault = LineFault::UnknownAction;
    std::string detail;
    bool operator==(const LineRefusal&) const = default;
};

// A line with an action that is not a drawing's: kurvix-trace's own ones
// (save, state, undo, …), which a drawing file refuses. Points into the line.
struct OtherAction {
    std::string_view name;  // the action: up to the first blank
    std::string_view line;  // the whole line
};

// "step NAME UNITS": the number in a coefficient field moved by UNITS of its
// last typed decimal place and plotted, as the field's arrow keys do;
// "step Edit5 CARET UNITS" the same for the number of the typed function's
// text in which, or just after which, the caret stands after CARET
// characters. The window records what it did as a set and a click, so a
// drawing holds none.
struct StepAction {
    ControlId field = ControlId::Edit1;
    std::int32_t units = 0;
    std::int32_t caret = 0;  // the typed function's field only
    bool operator==(const StepAction&) const = default;
};

// "view NAME on|off": a view item turned on or off. It changes how the
// picture is shown, not the picture, so it is no drawing command: a drawing
// file holds one for each item after its header, and a version of the
// program from before the view refuses the file there.
struct ViewAction {
    ViewItem item = ViewItem::colours;
    bool on = false;
    bool operator==(const ViewAction&) const = default;

    std::string line() const;
};

struct IgnoredLine {};

using ReadLine = std::variant<IgnoredLine, DrawingAction, StepAction, ViewAction, OtherAction, LineRefusal>;

// The meaning of one line, its end already taken off.
ReadLine readActionLine(std::string_view line);

// The lines of a stream, each held to kLongestActionLine bytes: an input
// without line breaks (/dev/zero) costs no more memory than one line.
class ActionLines {
public:
    explicit ActionLines(std::istream& input) : input_(input) {}

    enum class Next { Line, End, TooLong };
    // The next line into `line`, without its end nor, on the first line, a
    // byte-order mark. After TooLong nothing more is read.
    Next next(std::string& line);
    // The number of the line read last, from 1.
    long number() const { return number_; }

private:
    std::istream& input_;
    long number_ = 0;
};

// A line holds no control character but the tab: a field's text with one is
// written as a "set-escaped" line, where every control byte but the tab and
// the backslash are escapes. A line never grows when written again.
std::string escapedFieldText(std::string_view text);
bool needsEscapes(std::string_view text);

// The text with its control bytes shown as escapes, for a message: never a
// raw CR, NUL or the like.
std::string printableText(std::string_view text);

}  // namespace kurvix
