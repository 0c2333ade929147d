// SPDX-License-Identifier: MIT
// Exact decimal sums and the step of a field's number: its last typed place,
// carries, sign changes, exponents and separators kept, texts of any length.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "input/decimal_number.h"

namespace kurvix {
namespace {

// Checks decimal arithmetic done on digits rather than binary numbers. The table and the very long
// texts go through steppedFieldText, which moves a field's text by units of its last place and
// gives nullopt for text it can't read. The other tests build DecimalNumber values with a small
// helper and check sums, order and scaling, often through the printed text, so the number of
// decimals and the sign of zero count as well as the value.
struct StepCase {
    const char* text;
    // Counted in the last typed place, before any exponent: 1 adds 0.01 to "0.25" and 0.1e-3 to
    // "2.5e-3".
    std::int64_t units;
    char localeSeparator;
    std::optional<std::string> stepped;
};

// Blanks, a plus sign and leading zeros are dropped and a missing digit is filled in: " +007 "
// gives "8", ".5" gives "0.6". A point is read under a comma locale, but a comma is refused under
// a point locale.
const StepCase kStepCases[] = {
    {"1", 1, '.', "2"},
    {"1.0", 1, '.', "1.1"},
    {"0.25", 1, '.', "0.26"},
    {"-3", 1, '.', "-2"},
    {"1", 10, '.', "11"},
    {"1.0", -10, '.', "0.0"},
    {"9.99", 1, '.', "10.00"},
    {"10.00", -1, '.', "9.99"},
    {"-0.1", 1, '.', "0.0"},
    {"0.0", 1, '.', "0.1"},
    {"0.0", -1, '.', "-0.1"},
    {"-0.05", 10, '.', "0.05"},
    {"0", -1, '.', "-1"},
    {"1e3", 1, '.', "2e3"},
    {"2.5e-3", 1, '.', "2.6e-3"},
    {"1.5E+3", -10, '.', "0.5E+3"},
    {"9.9e400", 1, '.', "10.0e400"},
    {" +007 ", 1, '.', "8"},
    {".5", 1, '.', "0.6"},
    {"5.", 1, '.', "6"},
    {"1,5", 1, ',', "1,6"},
    {"1.5", 1, ',', "1.6"},
    {"-1,05", -1, ',', "-1,06"},
    {"", 1, '.', std::nullopt},
    {"abc", 1, '.', std::nullopt},
    {"1e", 1, '.', std::nullopt},
    {"1,5", 1, '.', std::nullopt},
    {"- 1", 1, '.', std::nullopt},
};

TEST(FieldStep, MovesTheLastTypedPlaceAndKeepsTheWriting)
{
    for (const StepCase& step : kStepCases) {
        SCOPED_TRACE(std::string(step.text) + " by " + std::to_string(step.units));
        EXPECT_EQ(steppedFieldText(step.text, step.units, step.localeSeparator), step.stepped);
    }
}

TEST(FieldStep, CarriesThroughATextOfAnyLength)
{
    // No built-in number type holds this many digits, so the carry must run through the text. The
    // last case borrows instead: minus 10^10000 plus 1 is minus ten thousand nines.
    const std::string nines(10'000, '9');
    EXPECT_EQ(steppedFieldText(nines, 1, '.'), "1" + std::string(10'000, '0'));
    EXPECT_EQ(steppedFieldText("0." + nines, 1, '.'), "1." + std::string(10'000, '0'));
    EXPECT_EQ(steppedFieldText("-1" + std::string(10'000, '0'), 1, '.'), "-" + nines);
}

// Digits come without sign or separator: decimal("0", "05", true) is -0.05.
DecimalNumber decimal(const char* integerDigits, const char* fractionDigits = "", bool negative = false)
{
    return DecimalNumber(negative, integerDigits, fractionDigits);
}

TEST(DecimalNumber, AddsExactlyWhereBinaryFloatingPointDrifts)
{
    DecimalNumber value = decimal("1", "", true);
    const DecimalNumber tenth = decimal("0", "1");
    std::string seen;
    for (int i = 0; i < 20; ++i) {
        value = value + tenth;
        seen += value.withoutTrailingZeros().text('.') + ' ';
    }
    // The tenth sum is zero reached from below and must print as "0", without a minus.
    EXPECT_EQ(seen, "-0.9 -0.8 -0.7 -0.6 -0.5 -0.4 -0.3 -0.2 -0.1 0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1 ");
    EXPECT_EQ(value, decimal("1"));
    // The sum keeps the tenth's one decimal, which makes no difference to the equality above.
    EXPECT_EQ(value.text('.'), "1.0");
}

TEST(DecimalNumber, ComparesAcrossSignsAndDecimals)
{
    EXPECT_LT(decimal("2", "", true), decimal("1", "5", true));
    EXPECT_LT(decimal("0", "05", true), decimal("0"));
    EXPECT_EQ(decimal("0", "000", true), decimal("0"));
    EXPECT_GT(decimal("10"), decimal("9", "99"));
    EXPECT_EQ(decimal("0", "0", true).text(','), "0,0");
}

TEST(DecimalNumber, ScalesByAFractionRoundingHalfAwayFromZero)
{
    EXPECT_EQ(decimal("1").scaledBy(1, 3, 2).text('.'), "0.33");
    EXPECT_EQ(decimal("1").scaledBy(2, 3, 2).text('.'), "0.67");
    EXPECT_EQ(decimal("1", "", true).scaledBy(1, 2, 0).text('.'), "-1");
    EXPECT_EQ(decimal("1").scaledBy(1, 2, 0).text('.'), "1");
    // No decimals are asked for, but the value's own one stays, so 0.5 is not rounded to 1.
    EXPECT_EQ(decimal("0", "5").scaledBy(999, 999, 0).text('.'), "0.5");
    EXPECT_EQ(decimal("2", "50").scaledBy(3, 4, 1).text('.'), "1.88");  // its own two decimals stay
    EXPECT_EQ(decimal("1", "500").withoutTrailingZeros().text('.'), "1.5");
}

}  // namespace
}  // namespace kurvix
