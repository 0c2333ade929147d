// SPDX-License-Identifier: MIT
#include "tools/event_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ostream>
#include <string>

namespace kurvix {

namespace {

// Enough for any 64-bit number with its sign.
constexpr std::size_t kLongestNumber = 20;

// An empty result means the character goes out unchanged, which appendEscaped relies on.
std::string_view escapeOf(char c)
{
    switch (c) {
    case '\\': return "\\\\";
    case '"': return "\\\"";
    case '\r': return "\\r";
    case '\n': return "\\n";
    default: return {};
    }
}

}  // namespace

void EventWriter::pixel(std::int32_t x, std::int32_t y, Color color)
{
    makeRoom(kLongestPixelLine);
    const ColumnPrefix& prefix = columnPrefix(x);
    const ColorSuffix& suffix = colorSuffix(color);
    // Whole arrays are copied, a fixed size the compiler copies in a few
    // moves; the part past the text is overwritten next or left unused.
    char* next = buffer_.data() + used_;
    // Needs the room made above: "pixel -2147483648 " is 18 characters but 32 are copied, y then
    // starts at 18 and ends by 29, and the 16-byte suffix copy ends by 45, within 64.
    std::memcpy(next, prefix.text.data(), prefix.text.size());
    next = std::to_chars(next + prefix.size, next + prefix.size + kLongestNumber, y).ptr;
    std::memcpy(next, suffix.text.data(), suffix.text.size());
    used_ = static_cast<std::size_t>(next + suffix.size - buffer_.data());
}

void EventWriter::escapedText(std::string_view prefix, std::string_view text)
{
    append(prefix);
    appendEscaped(text);
    append('\n');
}

void EventWriter::numbered(std::string_view prefix, std::int64_t number)
{
    append(prefix);
    // appendNumber does not check for room itself, so it is made here, after the prefix has taken
    // its share.
    makeRoom(kLongestNumber);
    appendNumber(number);
    append('\n');
}

// Gives a line such as: control Edit1 visible "3". Only the text is escaped; the name goes out as
// it is.
void EventWriter::control(std::string_view name, bool visible, std::string_view text)
{
    append("control ");
    append(name);
    append(visible ? " visible \"" : " hidden \"");
    appendEscaped(text);
    append("\"\n");
}

void EventWriter::line(std::string_view text)
{
    append(text);
    append('\n');
}

// Empties the buffer into the stream but does not flush the stream itself. The destructor calls
// this too, so the stream must outlive the writer.
void EventWriter::flush()
{
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

const EventWriter::ColumnPrefix& EventWriter::columnPrefix(std::int32_t x)
{
    // The size of 0 marks that no prefix has been made yet; without that test a first pixel in
    // column 0 would match the initial prefixColumn_ and get an empty prefix.
    if (columnPrefix_.size == 0 || x != prefixColumn_) {
        constexpr std::string_view kWord = "pixel ";
        char* const start = columnPrefix_.text.data();
        char* next = std::copy(kWord.begin(), kWord.end(), start);
        next = std::to_chars(next, next + kLongestNumber, x).ptr;
        *next++ = ' ';
        columnPrefix_.size = static_cast<std::size_t>(next - start);
        prefixColumn_ = x;
    }
    return columnPrefix_;
}

const EventWriter::ColorSuffix& EventWriter::colorSuffix(Color color)
{
    // Built once, on the first call, and indexed by the colour's value.
    static const std::array<ColorSuffix, 4> suffixes = [] {
        std::array<ColorSuffix, 4> made{};
        for (const Color each : {Color::Red, Color::Yellow, Color::Navy, Color::BtnFace}) {
            ColorSuffix& suffix = made[static_cast<std::size_t>(each)];
            const std::string line = " " + std::string(colorName(each)) + "\n";
            std::copy(line.begin(), line.end(), suffix.text.begin());
            suffix.size = line.size();
        }
        return made;
    }();
    return suffixes[static_cast<std::size_t>(color)];
}

// Afterwards `size` characters are free, provided the whole buffer can hold that many. With 65500
// of 65536 used, a pixel line asking for 64 flushes first.
void EventWriter::makeRoom(std::size_t size)
{
    if (buffer_.size() - used_ < size)
        flush();
}

void EventWriter::append(std::string_view text)
{
    makeRoom(text.size());
    // makeRoom has already flushed what was buffered, as such a text can never fit, so writing
    // straight to the stream keeps the order.
    if (text.size() > buffer_.size()) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        return;
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void EventWriter::append(char c)
{
    makeRoom(1);
    buffer_[used_++] = c;
}

// The caller has made room for kLongestNumber characters.
void EventWriter::appendNumber(std::int64_t number)
{
    char* const start = buffer_.data() + used_;
    used_ += static_cast<std::size_t>(std::to_chars(start, start + kLongestNumber, number).ptr - start);
}

void EventWriter::appendEscaped(std::string_view text)
{
    // Start of the run not yet written. For a"b the quote at 1 writes a, then the escape, and
    // moves this to 2; the b follows after the loop.
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view escape = escapeOf(text[i]);
        if (escape.empty())
            continue;
        append(text.substr(plainFrom, i - plainFrom));
        append(escape);
        plainFrom = i + 1;
    }
    append(text.substr(plainFrom));
}

}  // namespace kurvix
