// SPDX-License-Identifier: MIT
#include "input/typed_function.h"

#include <utility>

#include "input/typed_characters.h"
#include "input/typed_evaluation.h"
#include "input/typed_parser.h"
#include "input/typed_tokens.h"

namespace kurvix {

// Turns a typed text into a function that can be evaluated at many x. Parsing maps the characters,
// splits them into tokens and builds the tree; the constructor then builds the program from the
// stored tree, which relies on expression_ being declared before program_. Evaluation runs the
// program, while the canonical text is read from the tree.
TypedFunction::TypedFunction(Expression expression, std::uint8_t namedParameters)
    : expression_(std::move(expression)), program_(expression_), namedParameters_(namedParameters)
{
}

bool TypedFunction::namesParameter(int index) const
{
    return index >= 0 && index < 4 && (namedParameters_ & (1u << index)) != 0;
}

std::optional<long double> TypedFunction::valueAt(long double x, const Coefficients& parameters) const
{
    // A fault at one x becomes an undefined point, so the sweep can go on.
    try {
        const std::optional<Real> y = program_.run(Real(x), parameters);
        if (!y)
            return std::nullopt;
        return y->value();
    } catch (const FloatError&) {
        return std::nullopt;
    }
}

std::string TypedFunction::canonicalForm() const { return canonicalText(expression_); }

TypedFunction parseTypedFunction(std::string_view text, char decimalSeparator)
{
    const MappedText mapped(text);
    const std::vector<Token> tokens = typedTokens(mapped, decimalSeparator);
    Expression expression = parseTypedTokens(mapped, tokens);
    std::uint8_t namedParameters = 0;
    // The mask comes from the tokens, not the tree: a text naming a and c gives 1 | 4 = 5.
    for (const Token& token : tokens)
        if (token.kind == TokenKind::Name && token.operation == Operation::Parameter)
            namedParameters = static_cast<std::uint8_t>(namedParameters | (1u << token.parameter));
    return TypedFunction(std::move(expression), namedParameters);
}

}  // namespace kurvix
