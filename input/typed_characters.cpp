// SPDX-License-Identifier: MIT
#include "input/typed_characters.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kurvix {

namespace {

// The decoded character and how many bytes it took. The caller needs both: the code point to map
// it, the length to find where the next character starts.
struct DecodedCharacter {
    char32_t codePoint;
    std::size_t length;
};

bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character at the start of a UTF-8 text, or nothing when its bytes are
// not the shortest form of a code point (surrogates and truncated forms included).
std::optional<DecodedCharacter> decodeUtf8(std::string_view text)
{
    // The text must hold at least one byte. The constructor of MappedText calls this only while
    // `at` is before the end.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return DecodedCharacter{lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The high bits of the lead byte give the length and its low bits start the code point. For
    // "π", bytes CF 80, the lead leaves 0x0F; shifting by 6 and adding the 0 of the second byte
    // gives 0x3C0.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (!isContinuationByte(byte))
            return std::nullopt;
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    // Indexed by length. The bytes C0 80 would decode to 0, which is below 0x80 and so refused as
    // a longer form of a one-byte character.
    constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < kSmallestOfLength[length] || codePoint > 0x10FFFF || surrogate)
        return std::nullopt;
    return DecodedCharacter{codePoint, length};
}

struct CharacterMapping {
    char32_t typed;
    std::string_view ascii;
};

// The characters outside printable ASCII that stand for something in it.
constexpr std::array kMappings = {
    CharacterMapping{U'\u3000', " "},     CharacterMapping{U'\u3002', "."},
    CharacterMapping{U'\u00D7', "*"},     CharacterMapping{U'\u00B7', "*"},
    CharacterMapping{U'\u00F7', "/"},     CharacterMapping{U'\u2212', "-"},
    CharacterMapping{U'\u00B2', "^2"},    CharacterMapping{U'\u00B3', "^3"},
    CharacterMapping{U'\u03C0', "pi"},    CharacterMapping{U'\u221A', "sqrt"},
    CharacterMapping{U'\u2264', "<="},    CharacterMapping{U'\u2265', ">="},
    CharacterMapping{U'\u2260', "!="},
};

constexpr char32_t kFirstFullWidth = U'\uFF01';
constexpr char32_t kLastFullWidth = U'\uFF5E';
// 0xFF01 - 0x21 = 0xFEE0, so the full-width "１" at 0xFF11 becomes 0x31, the ASCII "1".
constexpr char32_t kFullWidthOffset = kFirstFullWidth - U'!';

bool isPrintableAscii(char32_t c) { return c >= U' ' && c <= U'~'; }

// A control character is refused without being shown in the box.
bool isShowable(char32_t c) { return c >= 0xA0 || isPrintableAscii(c); }

}  // namespace

MappedText::MappedText(std::string_view typed) : typed_(typed)
{
    std::size_t at = 0;
    while (at < typed.size()) {
        // Positions count typed characters, not bytes, and the length limit is checked on them
        // before the character is decoded. A mapping that gives several ASCII characters, such as
        // "√" to "sqrt", uses up one position.
        const auto position = static_cast<std::int32_t>(typedStarts_.size() + 1);
        if (position > kMaxTypedFunctionLength)
            throw typedTextError(TextPlace{position, 1, {}}, TextProblem::TooLong);
        typedStarts_.push_back(static_cast<std::uint32_t>(at));
        const std::optional<DecodedCharacter> decoded = decodeUtf8(typed.substr(at));
        if (!decoded)
            throw typedTextError(TextPlace{position, 1, {}}, TextProblem::MalformedUtf8);
        const char32_t c = decoded->codePoint;
        const std::string_view shown = typed.substr(at, decoded->length);
        at += decoded->length;

        if (isPrintableAscii(c) || (c >= kFirstFullWidth && c <= kLastFullWidth)) {
            const char32_t ascii = c <= U'~' ? c : c - kFullWidthOffset;
            characters_.push_back({static_cast<char>(ascii), position});
            continue;
        }
        const auto* mapping = std::find_if(kMappings.begin(), kMappings.end(),
                                           [c](const CharacterMapping& m) { return m.typed == c; });
        if (mapping == kMappings.end())
            throw typedTextError(TextPlace{position, 1, isShowable(c) ? std::string(shown) : std::string()},
                                 TextProblem::UnusableCharacter);
        // Every ASCII character of a mapping gets the same position, so a refusal of any of them
        // points at the one character typed.
        for (char ascii : mapping->ascii)
            characters_.push_back({ascii, position});
    }
    // The closing entry gives the last character an end, so `place` can look up the start of the
    // following character without a special case. An empty text leaves just this entry, 0.
    typedStarts_.push_back(static_cast<std::uint32_t>(typed.size()));
}

TextPlace MappedText::place(std::int32_t first, std::int32_t last) const
{
    // Needs 1 <= first <= last <= the number of characters typed. Positions count from 1, so entry
    // `last` is where the character after `last` starts. For "2π", place(2, 2) takes bytes 1 to 3.
    const std::uint32_t from = typedStarts_[static_cast<std::size_t>(first - 1)];
    const std::uint32_t to = typedStarts_[static_cast<std::size_t>(last)];
    return TextPlace{first, last - first + 1, std::string(typed_.substr(from, to - from))};
}

TextPlace MappedText::end() const
{
    // The closing entry makes the size one more than the number of characters, which is the
    // position just past the last one.
    return TextPlace{static_cast<std::int32_t>(typedStarts_.size()), 0, {}};
}

}  // namespace kurvix
