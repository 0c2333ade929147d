// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "plot/surface.h"

namespace kurvix {

// Writes the runner's events, one a line, into a buffer of its own that goes to
// the stream in large blocks: a session prints over a million pixel lines, and
// writing each one through the stream took most of the runner's time.
class EventWriter {
public:
    explicit EventWriter(std::ostream& out) : out_(out) {}
    EventWriter(const EventWriter&) = delete;
    EventWriter& operator=(const EventWriter&) = delete;
    ~EventWriter() { flush(); }

    void pixel(std::int32_t x, std::int32_t y, Color color);
    // `prefix` followed by the text with backslash, quote, CR and LF escaped.
    void escapedText(std::string_view prefix, std::string_view text);
    void numbered(std::string_view prefix, std::int64_t number);
    void control(std::string_view name, bool visible, std::string_view text);
    void line(std::string_view text);

    // Hands everything written so far to the stream.
    void flush();

private:
    // Room for a pixel line and for the fixed-size copies that make it.
    static constexpr std::size_t kLongestPixelLine = 64;

    // "pixel X " for one column, and " COLOR\n" for one colour.
    struct ColumnPrefix {
        std::array<char, 32> text;
        std::size_t size;
    };
    struct ColorSuffix {
        std::array<char, 16> text;
        std::size_t size;
    };

    void append(std::string_view text);
    void append(char c);
    void appendNumber(std::int64_t number);
    void appendEscaped(std::string_view text);
    void makeRoom(std::size_t size);
    // The last column's prefix is kept: blanking and the axes write long runs
    // of pixels in one column.
    const ColumnPrefix& columnPrefix(std::int32_t x);
    static const ColorSuffix& colorSuffix(Color color);

    std::ostream& out_;
    ColumnPrefix columnPrefix_{};
    std::int32_t prefixColumn_ = 0;
    std::array<char, 64 * 1024> buffer_;
    std::size_t used_ = 0;
};

}  // namespace kurvix
