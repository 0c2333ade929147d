// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "input/decimal_number.h"
#include "reading/curve_formula.h"

namespace kurvix {

// A table lists at most this many rows.
inline constexpr std::size_t kMostTableRows = 10000;
// Its numbers have at most this many digits, more than extended precision
// tells apart.
inline constexpr std::size_t kLongestTableNumber = 30;

// What is asked for, as typed.
struct TableRange {
    std::string from;
    std::string to;
    std::string step;
};

// One x and the curve's value there, or none where it has none. A conic gives
// two rows for each x, its lower branch's first.
struct TableRow {
    DecimalNumber x;
    std::optional<long double> y;
};

// Why there is no table: which number is no plain decimal, a step of 0, or
// more than kMostTableRows rows.
struct TableRefusal {
    enum class Reason { FromNotANumber, ToNotANumber, StepNotANumber, ZeroStep, TooManyRows };
    Reason reason;
    std::string text;  // the number as typed, for the first three
};

// The values from `from` to `to` by `step` (its sign does not matter; the last
// x is the last one not past `to`), exact in decimal as typed with '.' or
// `separator`, each x then read as the nearest extended-precision number.
std::variant<std::vector<TableRow>, TableRefusal> valueTable(const CurveFormula& curve, const TableRange& range,
                                                             char separator);

// The text written where a curve has no value.
inline constexpr std::string_view kNoValueText = "无定义";

// The rows as a spreadsheet takes them: a heading "x" and "y", then each x and
// its y (kNoValueText where there is none) with `separator` in the numbers,
// `between` between the two and `lineEnd` after each line.
std::string tableText(const std::vector<TableRow>& rows, char separator, char between, std::string_view lineEnd);

// The rows as a CSV file for any spreadsheet: UTF-8 with a byte-order mark
// (which some need to read it as UTF-8), '.' in the numbers, commas between
// them, CRLF after each line.
std::string tableCsv(const std::vector<TableRow>& rows);

}  // namespace kurvix
