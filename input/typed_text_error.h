// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plot/command_error.h"

namespace kurvix {

// Where a typed function goes wrong, as the box names it: a character counted
// as typed from 1, shown as typed when it can be, or the end of the text.
struct TextPlace {
    std::int32_t position = 1;
    std::int32_t characters = 0;  // how many characters as typed the place spans; 0 at the end
    std::string shown;            // those characters as typed; empty when they cannot be shown
};

// What is wrong at a place. Every refusal of a typed function is worded here.
enum class TextProblem {
    MalformedUtf8,
    UnusableCharacter,
    SeparatorWithoutDigits,
    SecondSeparator,  // after a number's digits, which already had their point or exponent
    TooLong,
    NothingToPlot,
    UnknownName,
    NumberOutOfRange,
    MissingOperand,
    NumberAfterOperand,
    FunctionWithoutParenthesis,
    MissingClosingParenthesis,
    MissingClosingBar,
    RelationOutsideCondition,
    ConditionWithoutRelation,
    StraySeparator,
    StrayClosingParenthesis,
    NestedTooDeeply,
    OneArgumentOnly,
    LogNeedsTwoArguments,
    LogTakesTwoArgumentsOnly,
    IfNeedsTwoOrThreeArguments,
};

// The longest text the expression field holds, in characters as typed.
inline constexpr std::int32_t kMaxTypedFunctionLength = 1000;
// How many parentheses, bars, signs and exponents may enclose anything.
inline constexpr std::int32_t kMaxTypedFunctionNesting = 100;

// "第 N 个字符“…”：…": the refusal, for the box and the runner's error line.
// `functionName` names the function whose arguments are wrong, where that matters.
CommandError typedTextError(const TextPlace& place, TextProblem problem, std::string_view functionName = {});

}  // namespace kurvix
