// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kurvix {

// What a node of a typed function's tree computes.
enum class Operation : std::uint8_t {
    // Leaves.
    Number,
    Variable,
    Parameter,
    Pi,
    E,
    // The operands in order, each after the first combined by its own operator.
    Sum,
    Product,
    Condition,  // a chain of relations, for if
    Negate,
    Power,
    // Functions, with their arguments as operands.
    Abs,
    Sgn,
    Floor,
    Ceil,
    Sqrt,
    Cbrt,
    Ln,
    Lg,
    Log,
    Exp,
    Sin,
    Cos,
    Tan,
    Atan,
    Asin,
    Acos,
    If,
};

// How an operand of a sum, a product or a condition joins what comes before it.
enum class Combination : std::uint8_t {
    First,
    Add,
    Subtract,
    Multiply,
    Divide,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Equal,
    NotEqual,
};

using NodeIndex = std::uint32_t;

struct Operand {
    NodeIndex node;
    Combination combination;
    friend bool operator==(const Operand&, const Operand&) = default;
};

struct ExpressionNode {
    Operation operation;
    std::uint8_t parameter = 0;  // 0..3 for a..d
    std::uint32_t firstOperand = 0;
    std::uint32_t operandCount = 0;
    double number = 0.0;
    friend bool operator==(const ExpressionNode&, const ExpressionNode&) = default;
};

// A known name of the grammar and what it stands for. Several names may
// stand for one operation (asin, arcsin); the first is how it is printed.
struct KnownName {
    std::string_view text;
    Operation operation;
    std::uint8_t parameter = 0;
};

inline constexpr KnownName kKnownNames[] = {
    {"x", Operation::Variable},    {"a", Operation::Parameter, 0}, {"b", Operation::Parameter, 1},
    {"c", Operation::Parameter, 2}, {"d", Operation::Parameter, 3}, {"pi", Operation::Pi},
    {"e", Operation::E},           {"sin", Operation::Sin},        {"cos", Operation::Cos},
    {"tan", Operation::Tan},       {"asin", Operation::Asin},      {"acos", Operation::Acos},
    {"atan", Operation::Atan},     {"arcsin", Operation::Asin},    {"arccos", Operation::Acos},
    {"arctan", Operation::Atan},   {"sqrt", Operation::Sqrt},      {"cbrt", Operation::Cbrt},
    {"abs", Operation::Abs},       {"sgn", Operation::Sgn},        {"floor", Operation::Floor},
    {"ceil", Operation::Ceil},     {"ln", Operation::Ln},          {"lg", Operation::Lg},
    {"log", Operation::Log},       {"exp", Operation::Exp},        {"if", Operation::If},
};

// The tree of a typed function: nodes after their operands, the root last.
class Expression {
public:
    NodeIndex add(ExpressionNode node, std::span<const Operand> operands);

    NodeIndex root() const { return static_cast<NodeIndex>(nodes_.size() - 1); }
    const ExpressionNode& node(NodeIndex index) const { return nodes_[index]; }
    std::span<const Operand> operandsOf(const ExpressionNode& node) const
    {
        return std::span<const Operand>(operands_).subspan(node.firstOperand, node.operandCount);
    }

    friend bool operator==(const Expression&, const Expression&) = default;

private:
    std::vector<ExpressionNode> nodes_;
    std::vector<Operand> operands_;
};

// The tree written back as a text the grammar reads to the same tree: every
// operation in parentheses, "*" written out, "|v|" as abs(v), ";" between
// arguments, numbers with the digits that give their double again.
std::string canonicalText(const Expression& expression);

}  // namespace kurvix
