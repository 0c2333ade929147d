// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "input/typed_characters.h"
#include "input/typed_expression.h"

namespace kurvix {

enum class TokenKind : std::uint8_t {
    Number,
    Name,
    Plus,
    Minus,
    Times,
    Divide,
    Caret,
    OpenParenthesis,
    CloseParenthesis,
    Bar,
    ArgumentSeparator,
    Relation,
    End,
};

struct Token {
    TokenKind kind;
    std::int32_t first;  // the positions, as typed, of its first and last characters
    std::int32_t last;
    Operation operation = Operation::Number;        // what a name stands for
    std::uint8_t parameter = 0;                     // which of a..d
    Combination relation = Combination::First;      // which relation
    double number = 0.0;                            // a number's double
};

// The tokens of a mapped text after a leading "y=" or "f(x)=", ending with End.
// A number takes '.' and, when the fields' decimal separator is ',', the
// comma too; any other separator of the fields keeps its meaning in a text. Throws CommandError where a character starts
// no token, a run of letters holds an unknown name, or a number is beyond
// the double range, and when nothing is left to plot.
std::vector<Token> typedTokens(const MappedText& text, char decimalSeparator);

}  // namespace kurvix
