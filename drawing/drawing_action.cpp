// SPDX-License-Identifier: MIT
#include "drawing/drawing_action.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <istream>
#include <optional>

#include "form/form_core.h"
#include "input/decimal_separator.h"

namespace kurvix {

namespace {

// ActionLines::next takes this off the first line only, and counts its three bytes in the room it
// leaves while collecting a line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A digit's place in this string is its value: appendShown indexes it and escapedByte searches it.
// It has no capitals, so "\x1B" is refused where "\x1b" is read.
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Thrown by the parsers below and caught in readActionLine, which turns it into a LineRefusal.
// This lets them return plain values, but they must run inside that function's try.
struct Refused {
    LineFault fault;
    std::string detail;
};

// The cast matters where char is signed: the bytes of a UTF-8 sequence, 0x80 and up, would be
// negative there and pass for control bytes.
bool isControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

// What a line may not hold raw: every control byte but the tab.
bool isForbiddenInLine(char c) { return isControlByte(c) && c != '\t'; }

// The byte itself, or "\xHH" for a control byte.
void appendShown(std::string& out, char c)
{
    if (!isControlByte(c)) {
        out += c;
        return;
    }
    // Unsigned keeps both indexes within the sixteen digits. Byte 27 gives 27 / 16 = 1 and 27 % 16
    // = 11, shown as "\x1b".
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHexDigits[byte / 16];
    out += kHexDigits[byte % 16];
}

// The action's name and what follows the first blank after it.
std::pair<std::string_view, std::string_view> splitAtBlank(std::string_view text)
{
    // Only the first blank splits, so further blanks stay in the second part and a field's text
    // may begin or end with them. Without a blank the whole text is the name and the rest is
    // empty.
    const std::size_t blank = text.find(' ');
    return {text.substr(0, blank), blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1)};
}

std::int32_t clientSide(std::string_view text)
{
    std::int32_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so "12x" is caught by the end
    // check. A number too large for 32 bits is an error here and is reported as SizeNotANumber,
    // not SizeTooLarge.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw Refused{LineFault::SizeNotANumber, std::string(text)};
    if (value > kLargestClientSide)
        throw Refused{LineFault::SizeTooLarge, std::string(text)};
    return value;
}

DrawingAction sizeAction(std::string_view arguments)
{
    if (arguments.find(' ') == std::string_view::npos)
        throw Refused{LineFault::SizeNeedsTwoSides, {}};
    const auto [width, height] = splitAtBlank(arguments);
    // Read before the height, so when both sides are bad the refusal names the width. In "size 640
    // 480 1" the height is "480 1", which clientSide refuses.
    const std::int32_t clientWidth = clientSide(width);
    return DrawingAction::resize({clientWidth, clientSide(height)});
}

std::optional<char> escapedByte(std::string_view digits)
{
    // The size check comes first because the digits may be cut short by the end of the text.
    if (digits.size() != 2 || kHexDigits.find(digits[0]) == std::string_view::npos ||
        kHexDigits.find(digits[1]) == std::string_view::npos)
        return std::nullopt;
    const auto byte = static_cast<char>(kHexDigits.find(digits[0]) * 16 + kHexDigits.find(digits[1]));
    if (!isControlByte(byte))
        return std::nullopt;
    return byte;
}

// "\\" is a backslash, "\xHH" (two lower-case hexadecimal digits) a control
// byte; nothing else follows a backslash, so each text has one spelling.
std::string unescaped(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // At the last character i + 1 equals the size, where substr gives an empty view instead of
        // throwing. A lone backslash at the end thus matches neither form and is refused below.
        if (text.substr(i + 1, 1) == "\\") {
            plain += '\\';
            ++i;
            continue;
        }
        const std::optional<char> byte = text.substr(i + 1, 1) == "x" ? escapedByte(text.substr(i + 2, 2)) : std::nullopt;
        if (!byte)
            throw Refused{LineFault::BadEscape, std::string(text.substr(i, 4))};
        plain += *byte;
        // With the loop's own step this passes the four characters of "\xHH".
        i += 3;
    }
    return plain;
}

DrawingAction setAction(std::string_view arguments, bool escaped)
{
    const auto [name, written] = splitAtBlank(arguments);
    const std::optional<ControlId> field = controlByName(name);
    if (!field || !isTypedField(*field))
        throw Refused{LineFault::NoSuchField, std::string(name)};
    std::string text = escaped ? unescaped(written) : std::string(written);
    // Measured after unescaping, so "\x1b" counts as one unit, not four. Escapes add only ASCII
    // bytes, so the text is still the valid UTF-8 that windowLength needs.
    if (windowLength(text) > kLongestFieldText)
        throw Refused{LineFault::TextTooLong, {}};
    return DrawingAction::set(*field, text);
}

DrawingAction clickAction(std::string_view name)
{
    if (!FormCore::isClickable(name))
        throw Refused{LineFault::NoSuchItem, std::string(name)};
    return DrawingAction::click(name);
}

DrawingAction separatorAction(std::string_view arguments)
{
    if (arguments.size() != 1 || !isDecimalSeparator(arguments[0]))
        throw Refused{LineFault::BadDecimalSeparator, std::string(arguments)};
    return DrawingAction::decimalSeparator(arguments[0]);
}

// A whole number, all of `text`, or `fault` with the text.
std::int32_t wholeNumber(std::string_view text, LineFault fault)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw Refused{fault, std::string(text)};
    return value;
}

// "step FIELD UNITS" for a coefficient, "step Edit5 CARET UNITS" for the
// number at a caret in the typed function's text.
StepAction stepAction(std::string_view arguments)
{
    if (arguments.find(' ') == std::string_view::npos)
        throw Refused{LineFault::StepNeedsUnits, {}};
    const auto [name, rest] = splitAtBlank(arguments);
    const std::optional<ControlId> field = controlByName(name);
    if (!field || !isTypedField(*field))
        throw Refused{LineFault::NoSuchField, std::string(name)};
    if (!isCoefficientField(*field)) {
        if (rest.find(' ') == std::string_view::npos)
            throw Refused{LineFault::StepNeedsCaret, {}};
        const auto [caret, units] = splitAtBlank(rest);
        const std::int32_t place = wholeNumber(caret, LineFault::StepCaretNotANumber);
        // wholeNumber accepts a minus sign, which units may have but a caret may not.
        if (place < 0)
            throw Refused{LineFault::StepCaretNotANumber, std::string(caret)};
        return StepAction{*field, wholeNumber(units, LineFault::StepUnitsNotANumber), place};
    }
    return StepAction{*field, wholeNumber(rest, LineFault::StepUnitsNotANumber)};
}

ViewAction viewAction(std::string_view rest)
{
    const auto [name, state] = splitAtBlank(rest);
    const std::optional<ViewItem> item = viewItemNamed(name);
    if (!item || (state != "on" && state != "off"))
        throw Refused{LineFault::BadViewSwitch, std::string(rest)};
    return ViewAction{*item, state == "on"};
}

ReadLine actionOf(std::string_view line)
{
    const auto [action, rest] = splitAtBlank(line);
    if (action == "size")
        return sizeAction(rest);
    if (action == "set")
        return setAction(rest, false);
    if (action == "set-escaped")
        return setAction(rest, true);
    if (action == "click")
        return clickAction(rest);
    if (action == "decimal-separator")
        return separatorAction(rest);
    if (action == "step")
        return stepAction(rest);
    if (action == "view")
        return viewAction(rest);
    // A line that begins with a blank splits into an empty name. Lines of nothing but blanks never
    // get here, as readActionLine ignores them first.
    if (action.empty())
        return LineRefusal{LineFault::StartsWithBlank, {}};
    // An unknown name is no refusal: it is handed back with the whole line for the caller to
    // decide on.
    return OtherAction{action, line};
}

}  // namespace

// Counts UTF-16 units: a code point above 0xFFFF takes a surrogate pair, hence 2. The text must be
// valid UTF-8, since the unchecked decoder would run past the end of a cut sequence.
std::size_t windowLength(std::string_view text)
{
    std::size_t units = 0;
    for (auto it = text.begin(); it != text.end();)
        units += utf8::unchecked::next(it) > 0xFFFF ? 2 : 1;
    return units;
}

std::string ViewAction::line() const
{
    return "view " + std::string(viewItemInfo(item).name) + (on ? " on" : " off");
}

ReadLine readActionLine(std::string_view line)
{
    if (line.size() > kLongestActionLine)
        return LineRefusal{LineFault::TooLong, {}};
    // Must come before any parsing, because windowLength decodes without checks. Lines starting
    // with '#' pass through this and the control byte check too, so they can also be refused.
    if (!utf8::is_valid(line.begin(), line.end()))
        return LineRefusal{LineFault::NotUtf8, {}};
    if (const auto control = std::ranges::find_if(line, isForbiddenInLine); control != line.end())
        return LineRefusal{LineFault::ControlCharacter, printableText(std::string_view(&*control, 1))};
    if (line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#')
        return IgnoredLine{};
    try {
        return actionOf(line);
    } catch (const Refused& refused) {
        return LineRefusal{refused.fault, refused.detail};
    }
}

ActionLines::Next ActionLines::next(std::string& line)
{
    line.clear();
    // Reading the buffer directly bypasses the stream's own bookkeeping, so this function sets
    // eofbit and failbit itself. Either one makes the next call return End.
    std::streambuf* const bytes = input_.rdbuf();
    if (bytes == nullptr || !input_.good())
        return Next::End;
    using Traits = std::streambuf::traits_type;
    Traits::int_type byte = bytes->sbumpc();
    // The end met before any byte is no line and isn't counted, so a final newline adds no empty
    // line.
    if (Traits::eq_int_type(byte, Traits::eof())) {
        input_.setstate(std::ios::eofbit);
        return Next::End;
    }
    ++number_;
    // Room for the CR of a CRLF and a byte-order mark, taken off below.
    for (; !Traits::eq_int_type(byte, Traits::eof()) && Traits::to_char_type(byte) != '\n'; byte = bytes->sbumpc()) {
        // Bounds the memory a line without end can take. The rest of such a line is left unread.
        if (line.size() > kLongestActionLine + kByteOrderMark.size()) {
            input_.setstate(std::ios::failbit);
            return Next::TooLong;
        }
        line += Traits::to_char_type(byte);
    }
    if (Traits::eq_int_type(byte, Traits::eof()))
        input_.setstate(std::ios::eofbit);
    if (line.ends_with('\r'))
        line.pop_back();
    if (number_ == 1 && line.starts_with(kByteOrderMark))
        line.erase(0, kByteOrderMark.size());
    // The exact limit, applied once the CR and the mark are gone; the check in the loop is looser
    // by their four bytes.
    if (line.size() > kLongestActionLine) {
        input_.setstate(std::ios::failbit);
        return Next::TooLong;
    }
    return Next::Line;
}

bool needsEscapes(std::string_view text) { return std::ranges::any_of(text, isForbiddenInLine); }

// The inverse of unescaped. Backslashes are doubled so that a typed "\x1b" isn't read back as a
// control byte, and a tab stays raw because a line may hold it.
std::string escapedFieldText(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\t')
            escaped += c;
        else
            appendShown(escaped, c);
    }
    return escaped;
}

// Unlike escapedFieldText this shows a tab as "\x09" and leaves backslashes single, so the result
// can't be turned back into the text.
std::string printableText(std::string_view text)
{
    std::string printable;
    for (const char c : text)
        appendShown(printable, c);
    return printable;
}

// Writes what readActionLine reads back. An empty text leaves a blank at the end of the line,
// which setAction reads as empty again.
std::string DrawingAction::line() const
{
    switch (kind) {
    case Kind::Size: return "size " + std::to_string(size.width) + " " + std::to_string(size.height);
    case Kind::Set:
        // A backslash alone doesn't call for escapes, since plain "set" takes its text literally.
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
    return FormCore::isRecorded(name);
}

}  // namespace kurvix
