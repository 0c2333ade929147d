// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "input/typed_text_error.h"

namespace kurvix {

// One ASCII character of a typed function after the mapping, with the
// position (from 1) of the character typed that gave it: "π" gives "p" and
// "i", both at the position of the "π".
struct MappedCharacter {
    char ascii;
    std::int32_t position;
};

// A typed function's text, mapped to ASCII, and where each character typed
// lies in the UTF-8 text, so that a refusal can show what was typed.
class MappedText {
public:
    // Maps every character; throws CommandError at the first one that is
    // malformed UTF-8 or outside what a function may hold, or past the longest text.
    explicit MappedText(std::string_view typed);

    const std::vector<MappedCharacter>& characters() const { return characters_; }

    // The place of the typed characters first..last (positions from 1).
    TextPlace place(std::int32_t first, std::int32_t last) const;
    // Just after the last character typed.
    TextPlace end() const;

private:
    std::string_view typed_;
    std::vector<std::uint32_t> typedStarts_;  // the byte where each typed character starts, then the text's size
    std::vector<MappedCharacter> characters_;
};

}  // namespace kurvix
