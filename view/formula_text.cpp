// SPDX-License-Identifier: MIT
#include "view/formula_text.h"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "input/function_kind.h"
#include "input/typed_characters.h"
#include "input/typed_tokens.h"
#include "plot/command_error.h"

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

// The byte where each character of a UTF-8 text starts, then its size.
std::vector<std::size_t> characterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t byte = 0; byte < text.size(); ++byte)
        if ((static_cast<unsigned char>(text[byte]) & 0xC0) != 0x80)
            starts.push_back(byte);
    starts.push_back(text.size());
    return starts;
}

// A number's character: a digit or its point, '.' or the separator (under
// '.' a comma separates arguments).
bool isDigitOrPoint(char c, char separator) { return (c >= '0' && c <= '9') || c == '.' || c == separator; }

bool endsAnOperand(const Token& token)
{
    switch (token.kind) {
    case TokenKind::Number:
    case TokenKind::CloseParenthesis: return true;
    case TokenKind::Name:
        return token.operation == Operation::Variable || token.operation == Operation::Parameter ||
               token.operation == Operation::Pi || token.operation == Operation::E;
    default: return false;
    }
}

// Whether the parameter at `tokens[index]`, when negative, may take the
// sign of the sum it is added to or taken from: "x+a" with a = -1 as "x-1".
// Only after a binary + or - (an operand ends before it; a bar may open as
// well as close, so none after one) and where no power takes the parameter
// alone ("x+a^2" is x+(-1)^2, not x-1^2).
bool takesTheSignBefore(const std::vector<Token>& tokens, std::size_t index)
{
    if (index < 2 || tokens[index + 1].kind == TokenKind::Caret)
        return false;
    const TokenKind sign = tokens[index - 1].kind;
    return (sign == TokenKind::Plus || sign == TokenKind::Minus) && endsAnOperand(tokens[index - 2]);
}

// A typed text rewritten token by token: what lies between the tokens
// rewritten is copied as typed.
class TextRewrite {
public:
    TextRewrite(const std::string& text, char separator)
        : text_(text), starts_(characterStarts(text)), separator_(separator)
    {
    }

    // Parameter `tokens[index]` replaced by `value`.
    void putIn(const std::vector<Token>& tokens, std::size_t index, double value)
    {
        const Token& parameter = tokens[index];
        if (value < 0.0 && takesTheSignBefore(tokens, index)) {
            const Token& sign = tokens[index - 1];
            copyUpTo(sign);
            out_ += sign.kind == TokenKind::Plus ? '-' : '+';
            copied_ = endOf(sign);
            copyUpTo(parameter);
            out_ += writtenNumber(-value, separator_);
        } else {
            copyUpTo(parameter);
            if (!out_.empty() && isDigitOrPoint(out_.back(), separator_))
                out_ += "·";
            out_ += withParenthesesIfNegative(writtenNumber(value, separator_));
        }
        copied_ = endOf(parameter);
        if (copied_ < text_.size() && isDigitOrPoint(text_[copied_], separator_))
            out_ += "·";
    }

    std::string result() const { return out_ + text_.substr(copied_); }

private:
    std::size_t endOf(const Token& token) const { return starts_[static_cast<std::size_t>(token.last)]; }
    void copyUpTo(const Token& token)
    {
        const std::size_t start = starts_[static_cast<std::size_t>(token.first - 1)];
        out_.append(text_, copied_, start - copied_);
        copied_ = start;
    }

    const std::string& text_;
    std::vector<std::size_t> starts_;
    char separator_;
    std::string out_;
    std::size_t copied_ = 0;
};

// The text with each parameter a..d replaced by its number, a "·" between it
// and a digit beside it (2a is 2·3, not 23), a negative one in parentheses
// unless it can take the sign before it. The text is read, and the numbers
// written, with the separator the plot read it with, so that "log(2,x)" and
// "log(2;x)" keep their arguments apart; a text the tokens refuse (none a
// plot took) stays as typed.
std::string withParametersPutIn(const std::string& text, const Coefficients& k, char separator)
{
    std::vector<Token> tokens;
    try {
        tokens = typedTokens(MappedText(text), separator);
    } catch (const CommandError&) {
        return text;
    }
    const std::array<double, 4> values = {k.a, k.b, k.c, k.d};
    TextRewrite rewrite(text, separator);
    for (std::size_t index = 0; index < tokens.size(); ++index)
        if (tokens[index].kind == TokenKind::Name && tokens[index].operation == Operation::Parameter)
            rewrite.putIn(tokens, index, values.at(tokens[index].parameter));
    return rewrite.result();
}

// A typed function with its numbers put in, after the "y=" every legend line
// starts with unless the text starts with it already.
std::string typedFormula(const std::string& typedText, const Coefficients& k, char separator)
{
    const std::string text = withParametersPutIn(typedText, k, separator);
    const std::size_t start = text.find_first_not_of(' ');
    const std::string_view typed = start == std::string::npos ? std::string_view() : std::string_view(text).substr(start);
    if (typed.starts_with("y=") || typed.starts_with("Y="))
        return std::string(typed);
    return "y=" + std::string(typed);
}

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
    case FunctionKind::Typed: return typedFormula(curve.typedText, k, curve.decimalSeparator);
    default: break;
    }
    // A kind without a way of its own: its caption as Label1 shows it.
    std::string caption(info.caption);
    caption.erase(caption.find_last_not_of(' ') + 1);
    return caption;
}

}  // namespace kurvix
