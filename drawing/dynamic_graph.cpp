// SPDX-License-Identifier: MIT
#include "drawing/dynamic_graph.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "input/decimal_number.h"
#include "input/number_conversion.h"

namespace kurvix {

namespace {

// Turns a typed range into the texts of its values, plots the selected kind with each, and words
// the list of those refused. dynamicGraphValues calculates in DecimalNumber and touches no
// drawing, so a bad range is turned down before the first curve; its helpers throw Refusal, which
// it catches and returns as text. playDynamicGraph then runs the list through one panel field and
// collects the failures that refusedValuesText reports.
constexpr std::size_t kRefusedValuesNamed = 10;

struct Refusal {
    std::string reason;
};

DecimalNumber plainDecimalOrRefuse(std::string_view name, const std::string& text, char separator)
{
    if (std::optional<DecimalNumber> number = plainDecimal(text, separator, kLongestDynamicGraphNumber))
        return *number;
    throw Refusal{std::string(name) + "须是不带指数、至多 " + std::to_string(kLongestDynamicGraphNumber) +
                  " 位数字的小数，如 -1.5；“" + text + "”不是。"};
}

// A sign, a separator or an exponent leaves the count at 0, which the range test below refuses
// together with a typed 0.
std::size_t curveCount(const std::string& text)
{
    const std::optional<TypedNumber> typed = typedNumber(text, '.');
    std::size_t count = 0;
    const bool whole = typed && !typed->negative && typed->separator == '\0' && typed->exponent.empty();
    for (const char digit : whole ? typed->integerDigits : std::string_view()) {
        count = count * 10 + static_cast<std::size_t>(digit - '0');
        // Stopping at the first value over the limit keeps a long row of digits from overflowing:
        // "12345" ends at 1234.
        if (count > kMostDynamicGraphCurves)
            break;
    }
    if (count < 1 || count > kMostDynamicGraphCurves)
        throw Refusal{"曲线条数须是 1 到 " + std::to_string(kMostDynamicGraphCurves) + " 之间的整数；“" + text +
                      "”不是。"};
    return count;
}

std::vector<DecimalNumber> valuesByStep(const DecimalNumber& from, const DecimalNumber& to, const DecimalNumber& step)
{
    // Tested before decimalSteps, so that a step of 0 gets its own reason and not the one about
    // too many curves.
    if (step.isZero())
        throw Refusal{"步长不能为 0。"};
    if (std::optional<std::vector<DecimalNumber>> values = decimalSteps(from, to, step, kMostDynamicGraphCurves))
        return std::move(*values);
    throw Refusal{"从起点到终点按这个步长要画 " + std::to_string(kMostDynamicGraphCurves) + " 条以上的曲线；至多 " +
                  std::to_string(kMostDynamicGraphCurves) + " 条。"};
}

// Spread evenly, rounded to a few more places than the ends have.
std::vector<DecimalNumber> valuesByCount(const DecimalNumber& from, const DecimalNumber& to, std::size_t count)
{
    // One curve has no interval, and the division below would be by 0.
    if (count == 1)
        return {from};
    const auto intervals = static_cast<std::uint32_t>(count - 1);
    // The places grow with the number of intervals, so neighbouring values stay apart. From 0 to 1
    // with 4 curves there are 3 intervals and 0 + 1 + 1 = 2 decimals, which makes the second value
    // 0.33.
    const std::size_t decimals = std::max(from.decimals(), to.decimals()) + std::to_string(intervals).size() + 1;
    std::vector<DecimalNumber> values;
    for (std::uint32_t k = 0; k <= intervals; ++k)
        values.push_back(from + (to - from).scaledBy(k, intervals, decimals));
    return values;
}

}  // namespace

std::variant<std::vector<std::string>, std::string> dynamicGraphValues(const DynamicGraphRange& range,
                                                                        char separator)
{
    try {
        const DecimalNumber from = plainDecimalOrRefuse("起点", range.from, separator);
        const DecimalNumber to = plainDecimalOrRefuse("终点", range.to, separator);
        // Only the chosen branch reads stepOrCount: a count is always read with '.', a step with
        // the separator in force.
        const std::vector<DecimalNumber> values =
            range.byCount ? valuesByCount(from, to, curveCount(range.stepOrCount))
                          : valuesByStep(from, to, plainDecimalOrRefuse("步长", range.stepOrCount, separator));
        std::vector<std::string> texts;
        for (const DecimalNumber& value : values)
            texts.push_back(value.withoutTrailingZeros().text(separator));
        return texts;
    } catch (const Refusal& refusal) {
        return refusal.reason;
    }
}

DynamicGraphOutcome playDynamicGraph(Drawing& drawing, ControlId field, const std::vector<std::string>& values,
                                     bool keepEach, const std::function<bool()>& pause)
{
    Panel& panel = drawing.core().panel();
    std::string lastDrawn = panel.text(field);
    DynamicGraphOutcome outcome;
    bool drewLast = false;
    // Stays true after a refusal, so the next good value replaces the last curve drawn. Until this
    // run has drawn one there is nothing of its own to replace, and plotOrTakeBack is used.
    bool curveInForce = false;
    for (const std::string& value : values) {
        // The wait comes before the next value, so there is none after the last value and none
        // after a refused one.
        if (drewLast && !pause()) {
            outcome.stopped = true;
            break;
        }
        panel.setText(field, value);
        const std::optional<std::string> error =
            !keepEach && curveInForce ? drawing.plotInPlaceOfLast() : drawing.plotOrTakeBack();
        drewLast = !error;
        if (error) {
            outcome.refused.push_back({value, *error});
        } else {
            lastDrawn = value;
            curveInForce = true;
        }
    }
    // A refused value is still in the field at this point. If nothing was drawn, the text from
    // before the run comes back.
    panel.setText(field, lastDrawn);
    return outcome;
}

std::string refusedValuesText(std::string_view coefficient, const std::vector<RefusedValue>& refused)
{
    std::string text = "以下 " + std::to_string(refused.size()) + " 个 " + std::string(coefficient) +
                       " 值无法作图，已跳过：";
    for (std::size_t i = 0; i < std::min(refused.size(), kRefusedValuesNamed); ++i)
        text += "\n" + std::string(coefficient) + " = " + refused[i].value + "：" + refused[i].error;
    if (refused.size() > kRefusedValuesNamed)
        text += "\n……另有 " + std::to_string(refused.size() - kRefusedValuesNamed) + " 个。";
    return text;
}

}  // namespace kurvix
