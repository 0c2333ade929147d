// SPDX-License-Identifier: MIT
#include "view/formula_text.h"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "input/function_kind.h"

namespace kurvix {

namespace {

// Superscript and subscript forms of the characters a short exponent or
// base is written with.
struct Script {
    char plain;
    std::string_view superscript;
    std::string_view subscript;
};
constexpr std::array<Script, 12> kScripts = {{
    {'0', "⁰", "₀"}, {'1', "¹", "₁"}, {'2', "²", "₂"}, {'3', "³", "₃"}, {'4', "⁴", "₄"}, {'5', "⁵", "₅"},
    {'6', "⁶", "₆"}, {'7', "⁷", "₇"}, {'8', "⁸", "₈"}, {'9', "⁹", "₉"}, {'-', "⁻", "₋"}, {'x', "ˣ", "ₓ"},
}};

// `text` raised or lowered, or nothing when a character has no such form
// (a separator, an exponent in the exponent).
std::optional<std::string> scripted(std::string_view text, bool raised)
{
    std::string out;
    for (const char c : text) {
        const Script* found = nullptr;
        for (const Script& script : kScripts)
            if (script.plain == c)
                found = &script;
        if (!found)
            return std::nullopt;
        out += raised ? found->superscript : found->subscript;
    }
    return out;
}

bool startsWithDigit(std::string_view text) { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

// A sum of terms, each a coefficient times a factor ("" for a constant).
class Sum {
public:
    explicit Sum(char separator) : separator_(separator) {}

    Sum& add(double coefficient, std::string_view factor = {})
    {
        if (coefficient == 0.0)
            return *this;
        const bool negative = coefficient < 0.0;
        if (!text_.empty() || negative)
            text_ += negative ? '-' : '+';
        const double magnitude = negative ? -coefficient : coefficient;
        if (factor.empty() || magnitude != 1.0) {
            text_ += writtenNumber(magnitude, separator_);
            // 3·2ˣ, not 32ˣ.
            if (startsWithDigit(factor))
                text_ += "·";
        }
        text_ += factor;
        return *this;
    }
    std::string text() const { return text_.empty() ? "0" : text_; }

private:
    char separator_;
    std::string text_;
};

// b·x inside a function's parentheses or as its argument.
std::string linear(double b, char separator) { return Sum(separator).add(b, "x").text(); }

std::string trigonometric(std::string_view name, const Coefficients& k, char separator)
{
    const std::string inside = Sum(separator).add(k.b, "x").add(k.c, "π").text();
    return "y=" + Sum(separator).add(k.a, std::string(name) + "(" + inside + ")").add(k.d).text();
}

// x²/a, or -x²/16 for a negative a.
std::string overDivisor(std::string_view square, double divisor, char separator, bool first)
{
    const bool negative = divisor < 0.0;
    std::string term = negative ? "-" : (first ? "" : "+");
    term += square;
    const double magnitude = negative ? -divisor : divisor;
    if (magnitude != 1.0)
        term += "/" + writtenNumber(magnitude, separator);
    return term;
}

// log with its base lowered when it can be, else the quotient of logarithms.
std::string logarithm(const std::string& base, const std::string& argument)
{
    if (const std::optional<std::string> lowered = scripted(base, false))
        return "log" + *lowered + "(" + argument + ")";
    return "ln(" + argument + ")/ln(" + base + ")";
}

// base^exponent with the exponent raised when it can be.
std::string power(const std::string& base, const std::string& exponent)
{
    if (const std::optional<std::string> raised = scripted(exponent, true))
        return base + *raised;
    return base + "^(" + exponent + ")";
}

std::string withParenthesesIfNegative(const std::string& text) { return text.starts_with('-') ? "(" + text + ")" : text; }

}  // namespace

std::string writtenNumber(double value, char separator)
{
    if (value == 0.0)
        return "0";
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    std::string text(digits.data(), error == std::errc() ? end : digits.data());
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

std::string writtenFormula(const CurveFacts& curve, char separator)
{
    const Coefficients& k = curve.coefficients;
    const auto number = [separator](double value) { return writtenNumber(value, separator); };
    const FunctionKindInfo& info = kFunctionKinds.at(curve.kind);
    switch (info.kind) {
    case FunctionKind::StraightLine: return "y=" + Sum(separator).add(k.a, "x").add(k.b).text();
    case FunctionKind::Parabola: return "y=" + Sum(separator).add(k.a, "x²").add(k.b, "x").add(k.c).text();
    case FunctionKind::Cubic:
        return "y=" + Sum(separator).add(k.a, "x³").add(k.b, "x²").add(k.c, "x").add(k.d).text();
    case FunctionKind::ConicSection:
        return overDivisor("x²", k.a, separator, true) + overDivisor("y²", k.b, separator, false) + "=1";
    case FunctionKind::Sine: return trigonometric("sin", k, separator);
    case FunctionKind::Cosine: return trigonometric("cos", k, separator);
    case FunctionKind::Tangent: return trigonometric("tan", k, separator);
    case FunctionKind::LogarithmBaseKnown:
        return "y=" + Sum(separator).add(k.a, logarithm(number(k.b), linear(k.c, separator))).add(k.d).text();
    case FunctionKind::LogarithmArgumentKnown:
        return "y=" + Sum(separator).add(k.a, logarithm(linear(k.b, separator), number(k.c))).add(k.d).text();
    case FunctionKind::ExponentialBaseKnown:
        return "y=" +
               Sum(separator).add(k.a, power(withParenthesesIfNegative(number(k.b)), linear(k.c, separator))).add(k.d).text();
    case FunctionKind::PowerExponentKnown: {
        const std::string base = linear(k.b, separator);
        return "y=" + Sum(separator).add(k.a, power(base == "x" ? base : "(" + base + ")", number(k.c))).add(k.d).text();
    }
    default: break;
    }
    // A kind without a way of its own: its caption as Label1 shows it.
    std::string caption(info.caption);
    caption.erase(caption.find_last_not_of(' ') + 1);
    return caption;
}

}  // namespace kurvix
