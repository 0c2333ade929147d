// SPDX-License-Identifier: MIT
#include "reading/value_table.h"

#include <charconv>

#include "reading/number_text.h"

namespace kurvix {

namespace {

// Reads the decimal text with from_chars, which expects '.' whatever the locale, so '.' is fixed
// here and not taken from the caller's separator.
long double nearestExtended(const DecimalNumber& x)
{
    const std::string text = x.text('.');
    long double value = 0.0L;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::variant<std::vector<TableRow>, TableRefusal> valueTable(const CurveFormula& curve, const TableRange& range,
                                                             char separator)
{
    using Reason = TableRefusal::Reason;
    // The three texts are checked in order and the first bad one ends the call, so a refusal names
    // one number even if several are wrong.
    const std::optional<DecimalNumber> from = plainDecimal(range.from, separator, kLongestTableNumber);
    if (!from)
        return TableRefusal{Reason::FromNotANumber, range.from};
    const std::optional<DecimalNumber> to = plainDecimal(range.to, separator, kLongestTableNumber);
    if (!to)
        return TableRefusal{Reason::ToNotANumber, range.to};
    const std::optional<DecimalNumber> step = plainDecimal(range.step, separator, kLongestTableNumber);
    if (!step)
        return TableRefusal{Reason::StepNotANumber, range.step};
    if (step->isZero())
        return TableRefusal{Reason::ZeroStep, {}};
    const std::size_t branches = branchCount(curve);
    // Each x yields one row per branch, so the limit on x values is divided: with two branches,
    // 10000 / 2 = 5000. Too long a range is refused before the curve is evaluated.
    const std::optional<std::vector<DecimalNumber>> xs = decimalSteps(*from, *to, *step, kMostTableRows / branches);
    if (!xs)
        return TableRefusal{Reason::TooManyRows, {}};
    std::vector<TableRow> rows;
    rows.reserve(xs->size() * branches);
    for (const DecimalNumber& x : *xs) {
        const long double value = nearestExtended(x);
        // The row keeps the decimal x, not the rounded `value`, so 0.50 is listed as 0.5.
        for (std::size_t branch = 0; branch < branches; ++branch)
            rows.push_back({x.withoutTrailingZeros(), valueAt(curve, branch, value)});
    }
    return rows;
}

std::string tableText(const std::vector<TableRow>& rows, char separator, char between, std::string_view lineEnd)
{
    // Starting from a std::string matters: "x" + between alone would be pointer arithmetic.
    std::string text = std::string("x") + between + "y" + std::string(lineEnd);
    for (const TableRow& row : rows)
        text += row.x.text(separator) + between +
                (row.y ? readingText(*row.y, separator) : std::string(kNoValueText)) + std::string(lineEnd);
    return text;
}

// With '.' fixed in the numbers, a comma can only separate fields, so none needs quoting.
std::string tableCsv(const std::vector<TableRow>& rows) { return "\xEF\xBB\xBF" + tableText(rows, '.', ',', "\r\n"); }

}  // namespace kurvix
