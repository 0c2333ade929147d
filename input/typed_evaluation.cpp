// SPDX-License-Identifier: MIT
#include "input/typed_evaluation.h"

#include "input/typed_arithmetic.h"

namespace kurvix {

namespace {

double parameterValue(const Coefficients& parameters, std::uint8_t index)
{
    switch (index) {
    case 0:
        return parameters.a;
    case 1:
        return parameters.b;
    case 2:
        return parameters.c;
    default:
        return parameters.d;
    }
}

Real combine(Real left, Combination combination, Real right)
{
    switch (combination) {
    case Combination::Subtract:
        return left - right;
    case Combination::Multiply:
        return left * right;
    case Combination::Divide:
        return left / right;
    default:
        return left + right;
    }
}

bool holds(Real left, Combination relation, Real right)
{
    switch (relation) {
    case Combination::Less:
        return left < right;
    case Combination::LessOrEqual:
        return left <= right;
    case Combination::Greater:
        return left > right;
    case Combination::GreaterOrEqual:
        return left >= right;
    case Combination::Equal:
        return left == right;
    default:
        return left != right;
    }
}

class Evaluation {
public:
    Evaluation(const Expression& expression, Real x, const Coefficients& parameters)
        : expression_(expression), x_(x), parameters_(parameters)
    {
    }

    std::optional<Real> value(NodeIndex index) const
    {
        const ExpressionNode& node = expression_.node(index);
        switch (node.operation) {
        case Operation::Number:
            return Real(node.number);
        case Operation::Variable:
            return x_;
        case Operation::Parameter:
            return Real(parameterValue(parameters_, node.parameter));
        case Operation::Pi:
            return Real(kPi);
        case Operation::E:
            return Real(kE);
        case Operation::Sum:
        case Operation::Product:
            return chain(node);
        case Operation::Power:
            return ofBoth(node, typed::power);
        case Operation::Log:
            return ofBoth(node, typed::logarithm);
        case Operation::If:
            return choice(node);
        default:
            return function(node);
        }
    }

private:
    static constexpr double kPi = 3.141592653589793;
    static constexpr double kE = 2.718281828459045;

    NodeIndex operand(const ExpressionNode& node, std::size_t k) const { return expression_.operandsOf(node)[k].node; }

    // The operands one after the other, each combined with the value so far.
    std::optional<Real> chain(const ExpressionNode& node) const
    {
        std::optional<Real> result;
        for (const Operand& term : expression_.operandsOf(node)) {
            const std::optional<Real> next = value(term.node);
            if (!next)
                return std::nullopt;
            result = term.combination == Combination::First ? *next : combine(*result, term.combination, *next);
        }
        return result;
    }

    // s1 r1 s2 r2 s3 ...: false at the first relation that fails, before what follows is evaluated.
    std::optional<bool> condition(const ExpressionNode& node) const
    {
        std::optional<Real> left;
        for (const Operand& term : expression_.operandsOf(node)) {
            const std::optional<Real> right = value(term.node);
            if (!right)
                return std::nullopt;
            if (term.combination != Combination::First && !holds(*left, term.combination, *right))
                return false;
            left = right;
        }
        return true;
    }

    std::optional<Real> choice(const ExpressionNode& node) const
    {
        const std::optional<bool> holds = condition(expression_.node(operand(node, 0)));
        if (!holds)
            return std::nullopt;
        if (*holds)
            return value(operand(node, 1));
        if (node.operandCount < 3)
            return std::nullopt;
        return value(operand(node, 2));
    }

    // A rule of two operands, the left evaluated first.
    template <typename Rule>
    std::optional<Real> ofBoth(const ExpressionNode& node, Rule rule) const
    {
        const std::optional<Real> left = value(operand(node, 0));
        if (!left)
            return std::nullopt;
        const std::optional<Real> right = value(operand(node, 1));
        if (!right)
            return std::nullopt;
        return rule(*left, *right);
    }

    std::optional<Real> function(const ExpressionNode& node) const
    {
        const std::optional<Real> argument = value(operand(node, 0));
        if (!argument)
            return std::nullopt;
        return apply(node.operation, *argument);
    }

    static std::optional<Real> apply(Operation operation, Real v)
    {
        switch (operation) {
        case Operation::Negate:
            return -v;
        case Operation::Abs:
            return abs(v);
        case Operation::Sgn:
            return typed::sign(v);
        case Operation::Floor:
            return Real(std::floor(v.value()));
        case Operation::Ceil:
            return Real(std::ceil(v.value()));
        case Operation::Sqrt:
            return typed::squareRoot(v);
        case Operation::Cbrt:
            return typed::cubeRoot(v);
        case Operation::Ln:
            return typed::naturalLogarithm(v);
        case Operation::Lg:
            return typed::commonLogarithm(v);
        case Operation::Exp:
            return exp(v);
        case Operation::Sin:
            return sin(v);
        case Operation::Cos:
            return cos(v);
        case Operation::Tan:
            return typed::tangent(v);
        case Operation::Atan:
            return typed::arcTangent(v);
        case Operation::Asin:
            return typed::arcSine(v);
        default:
            return typed::arcCosine(v);
        }
    }

    const Expression& expression_;
    Real x_;
    const Coefficients& parameters_;
};

}  // namespace

std::optional<Real> evaluateExpression(const Expression& expression, Real x, const Coefficients& parameters)
{
    return Evaluation(expression, x, parameters).value(expression.root());
}

}  // namespace kurvix
