// SPDX-License-Identifier: MIT
#include "input/typed_text_error.h"

namespace kurvix {

namespace {

// Words the refusal of a typed text as one Chinese message: the place, a full-width colon, then
// the problem. The caller supplies a position, a length and the characters to show, and both
// halves are plain string building with no state kept between calls. The length and nesting limits
// are printed from the same constants the header declares, so the wording follows a changed limit.
// The function name is used by the one-argument problem alone.
std::string describe(TextProblem problem, std::string_view functionName)
{
    const std::string name(functionName);
    switch (problem) {
    case TextProblem::MalformedUtf8:
        return "不是有效的 UTF-8 编码";
    case TextProblem::UnusableCharacter:
        return "不能用在函数里";
    case TextProblem::SeparatorWithoutDigits:
        return "小数点的前后都没有数字";
    case TextProblem::SecondSeparator:
        return "一个数最多有一个小数点，且在指数之前";
    case TextProblem::TooLong:
        return "函数最多 " + std::to_string(kMaxTypedFunctionLength) + " 个字符";
    case TextProblem::NothingToPlot:
        return "缺少函数";
    case TextProblem::UnknownName:
        return "不是已知的名称";
    case TextProblem::NumberOutOfRange:
        return "数超出了范围";
    case TextProblem::MissingOperand:
        return "缺少数、名称或括号";
    case TextProblem::NumberAfterOperand:
        return "数的前面缺少运算符";
    case TextProblem::FunctionWithoutParenthesis:
        return "函数的后面缺少“(”";
    case TextProblem::MissingClosingParenthesis:
        return "缺少“)”";
    case TextProblem::MissingClosingBar:
        return "缺少“|”";
    case TextProblem::RelationOutsideCondition:
        return "比较只能用在 if 的第一个参数里";
    case TextProblem::ConditionWithoutRelation:
        return "if 的第一个参数应是比较，如 x<0";
    case TextProblem::StraySeparator:
        return "参数分隔符只能用在函数的括号里";
    case TextProblem::StrayClosingParenthesis:
        return "多余的“)”";
    case TextProblem::NestedTooDeeply:
        return "嵌套超过了 " + std::to_string(kMaxTypedFunctionNesting) + " 层";
    case TextProblem::OneArgumentOnly:
        return name + " 只有一个参数";
    case TextProblem::LogNeedsTwoArguments:
        return "log 需要两个参数：底数和真数";
    case TextProblem::LogTakesTwoArgumentsOnly:
        return "log 只有两个参数：底数和真数";
    case TextProblem::IfNeedsTwoOrThreeArguments:
        return "if 需要两个或三个参数";
    }
    // Each enumerator returns above, so this serves only a value outside the enumeration and keeps
    // the function from ending without a result.
    return "不能用在函数里";
}

// "第 N 个字符“c”", "第 N 个字符起的“name”", "第 N 个字符" or "第 N 个字符（末尾）".
std::string placeText(const TextPlace& place)
{
    std::string text = "第 " + std::to_string(place.position) + " 个字符";
    // Tested before the empty text, since a place at the end has nothing to show either.
    if (place.characters == 0)
        return text + "（末尾）";
    if (place.shown.empty())
        return text;
    // Two characters "xy" from position 3 give 第 3 个字符起的“xy”, a single "#" there gives 第 3 个字符“#”.
    return text + (place.characters > 1 ? "起的“" : "“") + place.shown + "”";
}

}  // namespace

CommandError typedTextError(const TextPlace& place, TextProblem problem, std::string_view functionName)
{
    return CommandError(placeText(place) + "：" + describe(problem, functionName));
}

}  // namespace kurvix
