// SPDX-License-Identifier: MIT
// Up and Down in the typed function's field: which number the caret touches,
// and the text and caret after stepping it.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "input/formula_step.h"

namespace kurvix {
namespace {

struct CaretCase {
    const char* text;
    std::size_t caret;  // in characters
    int units;
    char separator;
    const char* stepped;        // nullptr: the caret touches no number
    std::size_t caretAfter = 0;
};

const CaretCase kCaretCases[] = {
    {"2.5*sin(x)", 3, 1, '.', "2.6*sin(x)", 3},     // just after the number
    {"2.5*sin(x)", 1, 1, '.', "2.6*sin(x)", 3},     // inside it
    {"2.5*sin(x)", 0, 1, '.', nullptr},             // before it
    {"2.5*sin(x)", 6, 1, '.', nullptr},             // in a name
    {"x^2", 3, -1, '.', "x^1", 3},
    {"x-1", 3, -2, '.', "x--1", 4},                 // the sign before is an operator's
    {"9.99x", 4, 1, '.', "10.00x", 5},
    {"2e3x", 3, 1, '.', "3e3x", 3},                 // the exponent belongs to the number
    {"2ex", 1, 1, '.', "3ex", 1},                   // "e" without a digit is the constant
    {"sin2(x)", 4, 1, '.', "sin3(x)", 4},           // digits after a name are a number of their own
    {"log(2,5)", 7, 1, '.', "log(2,6)", 7},         // ',' separates the arguments
    {"2,5*x", 3, 1, ',', "2,6*x", 3},               // and is the decimal separator under a comma locale
    {".5x", 2, 1, '.', "0.6x", 3},
    {"（2）^2", 2, 1, '.', "（3）^2", 2},            // characters, not bytes
    {"y=2x", 3, 1, '.', "y=3x", 3},                 // after the prefix the parser drops
    {"x^2", 4, 1, '.', nullptr},                    // past the end
    {"2.5*foo", 3, 1, '.', nullptr},                // the text breaks the tokens' rules
    {"２x", 1, 1, '.', nullptr},                     // a full-width number stays as typed
    {"", 0, 1, '.', nullptr},
};

TEST(FormulaStep, StepsTheNumberAtTheCaretAlone)
{
    for (const CaretCase& c : kCaretCases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" caret " << c.caret);
        const std::optional<SteppedFormula> stepped = steppedNumberAtCaret(c.text, c.caret, c.units, c.separator);
        if (!c.stepped) {
            EXPECT_FALSE(stepped);
            continue;
        }
        ASSERT_TRUE(stepped);
        EXPECT_EQ(stepped->text, c.stepped);
        EXPECT_EQ(stepped->caret, c.caretAfter);
    }
}

}  // namespace
}  // namespace kurvix
