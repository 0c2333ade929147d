// SPDX-License-Identifier: MIT
// The field conversions: which texts are numbers, the values they store, and
// the decimal separator the environment's locale gives.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "input/decimal_separator.h"
#include "input/number_conversion.h"
#include "plot/real.h"
#include "scoped_variable.h"

namespace kurvix {
namespace {

using testing::ScopedVariable;

struct Accepted {
    const char* text;
    double value;
    char separator = '.';
};

TEST(FloatField, AcceptedTexts)
{
    const Accepted cases[] = {
        {"1", 1.0},
        {"0.3", 0.3},
        {"-3", -3.0},
        {"+2", 2.0},
        {"  1.5  ", 1.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"-0", -0.0},
        {"1e3", 1000.0},
        {"1E-3", 0.001},
        {"2.5e+2", 250.0},
        {"0.1666666667", 0.1666666667},
        {"00012", 12.0},
        {"1e-400", 0.0},
        {"4.9e-324", 4.9e-324},
        {"1.7976931348623157e308", DBL_MAX},
        {"1,5", 1.5, ','},
        {"1.5", 1.5, ','},
        // Read to extended precision first, then rounded to a double: this is
        // 1 + 2^-53 + 2^-70, which extended rounds to the tie 1 + 2^-53, and
        // the tie goes to the even double 1 (a direct rounding gives 1 + 2^-52).
        {"1.0000000000000001110231494954629083427022351315827108919620513916015625", 1.0},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.text);
        const double value = parseFloatField(c.text, c.separator);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    }
}

TEST(FloatField, RejectedTextsNameTheFieldText)
{
    const struct {
        const char* text;
        char separator = '.';
    } cases[] = {{""},   {" "},   {"abc"},  {"1 2"},  {"1..2"}, {"1e"},   {"e5"},
                 {"."},  {"-"},   {"+-1"},  {"--1"},  {"0x10"}, {"inf"},  {"nan"},
                 {"1,5"}, {"\t1"}, {"1\t"},  {"1e5.5"}, {"１"},  {"1.5,"}, {"1,5", ';'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseFloatField(c.text, c.separator);
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(),
                      "'" + std::string(c.text) + "' is not a valid floating point value");
        }
    }
}

TEST(FloatField, TheMessageKeepsTheWholeTextEvenPastANul)
{
    const std::string text("1\0" "2", 3);
    try {
        parseFloatField(text);
        ADD_FAILURE() << "accepted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
    }
}

TEST(FloatField, NumbersBeyondTheDoubleRangeOverflow)
{
    for (const char* text : {"1e400", "-1e400", "1e5000", "1.8e308"}) {
        SCOPED_TRACE(text);
        try {
            parseFloatField(text);
            ADD_FAILURE() << "accepted";
        } catch (const FloatError& error) {
            EXPECT_EQ(error.fault(), FloatFault::Overflow);
        }
    }
}

TEST(IntegerField, AcceptedTexts)
{
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"20", 20},
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"-5", -5},
        {"   20", 20},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"0000000000002147483647", INT32_MAX},
        {"$1F", 31},
        {"$1f", 31},
        {"xA", 10},
        {"Xa", 10},
        {"0x10", 16},
        {"0X10", 16},
        {"  +0x10", 16},
        // Hexadecimal numbers are 32-bit patterns; a minus negates the pattern.
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$7FFFFFFF", INT32_MAX},
        {"-$1", -1},
        {"-$FFFFFFFF", 1},
        {"-0x80000000", INT32_MIN},
        {"$000000000A", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseIntegerField(c.text), c.value);
    }
}

TEST(IntegerField, RejectedTextsNameTheFieldText)
{
    const char* const cases[] = {
        // no digits
        "", " ", "-", "$", "0x", "x",
        // not the digits of a whole number
        "1.5", "1e3", "1,000", "0b1", "$G", "0x1G", "１",
        // blanks anywhere but before the sign, and other white space
        "20 ", "2 0", "- 1", "$ 1", "\t1",
        // a sign or prefix out of place
        "+-1", "--1", "$-1", "00x1",
        // beyond 32 bits
        "2147483648", "-2147483649", "99999999999999999999", "$100000000", "0x1FFFFFFFF",
        "-$100000000",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            parseIntegerField(text);
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}


// de_DE.UTF-8 is made by scripts/install-deps.sh where the system lacks it.
// Windows reads the separator from its regional settings, not the environment.
#ifndef _WIN32
TEST(DecimalSeparator, FollowsTheLocaleTheEnvironmentNamesForNumbers)
{
    const struct {
        const char* all;
        const char* numeric;
        const char* lang;
        char separator;
    } cases[] = {
        {nullptr, nullptr, nullptr, '.'},
        {"C", nullptr, nullptr, '.'},
        {"POSIX", nullptr, nullptr, '.'},
        {"C.UTF-8", nullptr, nullptr, '.'},
        {"de_DE.UTF-8", nullptr, nullptr, ','},
        {nullptr, "de_DE.UTF-8", "C", ','},
        {nullptr, nullptr, "de_DE.UTF-8", ','},
        {"C", "de_DE.UTF-8", "de_DE.UTF-8", '.'},
        {"xx_NOWHERE.UTF-8", nullptr, nullptr, '.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.numeric ? c.numeric : "-") + " " +
                     (c.lang ? c.lang : "-"));
        const ScopedVariable all("LC_ALL", c.all);
        const ScopedVariable numeric("LC_NUMERIC", c.numeric);
        const ScopedVariable lang("LANG", c.lang);
        EXPECT_EQ(localeDecimalSeparator(), c.separator);
    }
}
#endif

}  // namespace
}  // namespace kurvix
