// SPDX-License-Identifier: MIT
#include "input/typed_expression.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace kurvix {

// Fills in the node's operand range itself, whatever the caller put there, and returns the new
// node's index. Operands must be added first, as their indices are needed here: for x+1, x becomes
// node 0, 1 becomes node 1, and the sum becomes node 2 with operands {0, First} and {1, Add}. The
// span must not point into operands_, which may be reallocated by the insertion.
NodeIndex Expression::add(ExpressionNode node, std::span<const Operand> operands)
{
    node.firstOperand = static_cast<std::uint32_t>(operands_.size());
    node.operandCount = static_cast<std::uint32_t>(operands.size());
    operands_.insert(operands_.end(), operands.begin(), operands.end());
    nodes_.push_back(node);
    return root();
}

namespace {

std::string_view combinationText(Combination combination)
{
    switch (combination) {
    case Combination::First:
        // The first operand has nothing before it to join, so a chain starts without an operator.
        return "";
    case Combination::Add:
        return "+";
    case Combination::Subtract:
        return "-";
    case Combination::Multiply:
        return "*";
    case Combination::Divide:
        return "/";
    case Combination::Less:
        return "<";
    case Combination::LessOrEqual:
        return "<=";
    case Combination::Greater:
        return ">";
    case Combination::GreaterOrEqual:
        return ">=";
    case Combination::Equal:
        return "=";
    case Combination::NotEqual:
        return "!=";
    }
    return "";
}

std::string_view nameOf(Operation operation, std::uint8_t parameter = 0)
{
    // The search stops at the first match, so the order of kKnownNames decides the spelling: asin
    // is printed, not arcsin. The parameter index tells a to d apart and is 0 for the other names.
    const auto* known = std::find_if(std::begin(kKnownNames), std::end(kKnownNames), [&](const KnownName& name) {
        return name.operation == operation && name.parameter == parameter;
    });
    return known == std::end(kKnownNames) ? std::string_view() : known->text;
}

// 17 significant digits: read back to extended and stored, they give the same double.
std::string numberText(double value)
{
    char digits[32];
    // Unlike printf, to_chars ignores the locale, so the point is always "."; it writes no
    // terminating zero, hence the string is built from `written.ptr`. The value 0.1 gives
    // 0.10000000000000001, and 2 gives 2.
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general,
                                       std::numeric_limits<double>::max_digits10);
    return std::string(digits, written.ptr);
}

class Printer {
public:
    explicit Printer(const Expression& expression) : expression_(expression) {}

    void print(NodeIndex index)
    {
        const ExpressionNode& node = expression_.node(index);
        switch (node.operation) {
        case Operation::Number:
            text += numberText(node.number);
            return;
        case Operation::Variable:
        case Operation::Parameter:
        case Operation::Pi:
        case Operation::E:
            text += nameOf(node.operation, node.parameter);
            return;
        case Operation::Sum:
        case Operation::Product:
            // The parentheses keep nested chains apart: a sum inside a sum prints as ((a-b)-c), a
            // single chain of three as (a-b-c).
            text += '(';
            printChain(node);
            text += ')';
            return;
        case Operation::Condition:
            // No parentheses here, since a condition stands as the first argument of if, as in
            // if(0<x<2;x).
            printChain(node);
            return;
        case Operation::Negate:
            // Negation is enclosed too, so (-(x^2)) and ((-x)^2) stay different trees.
            text += "(-";
            print(expression_.operandsOf(node)[0].node);
            text += ')';
            return;
        case Operation::Power:
            text += '(';
            print(expression_.operandsOf(node)[0].node);
            text += '^';
            print(expression_.operandsOf(node)[1].node);
            text += ')';
            return;
        default:
            printCall(node);
            return;
        }
    }

    std::string text;

private:
    void printChain(const ExpressionNode& node)
    {
        for (const Operand& operand : expression_.operandsOf(node)) {
            text += combinationText(operand.combination);
            print(operand.node);
        }
    }

    void printCall(const ExpressionNode& node)
    {
        text += nameOf(node.operation);
        // The opening parenthesis comes out before the first argument and ";" before each later
        // one, as in log(2;x). This relies on a call having at least one argument.
        char before = '(';
        for (const Operand& operand : expression_.operandsOf(node)) {
            text += before;
            print(operand.node);
            before = ';';
        }
        text += ')';
    }

    const Expression& expression_;
};

}  // namespace

// The expression must hold at least one node, as root() is the index of the last one. The tree of
// 2*sin(x)+1 comes out as ((2*sin(x))+1).
std::string canonicalText(const Expression& expression)
{
    Printer printer(expression);
    printer.print(expression.root());
    return printer.text;
}

}  // namespace kurvix
