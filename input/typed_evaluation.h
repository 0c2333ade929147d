// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "input/typed_expression.h"
#include "plot/plot_frame.h"
#include "plot/real.h"

namespace kurvix {

// A typed function's tree laid out as steps on a stack of values, run once
// for each x: every operand pushed, every operation applied to the top, and
// jumps where if goes to one branch only or a chain of relations stops. The
// steps keep the tree's order, the left operand before the right; the sweep
// runs them without recursion, and on the machine's stack unless the text
// keeps more than a few dozen operands waiting at once.
class EvaluationProgram {
public:
    explicit EvaluationProgram(const Expression& expression);

    // The value at x, each operation as Real computes it: std::nullopt where
    // the function has no value; a fault raises FloatError.
    std::optional<Real> run(Real x, const Coefficients& parameters) const;

    friend bool operator==(const EvaluationProgram&, const EvaluationProgram&) = default;

    enum class Action : std::uint8_t {
        Push,          // a number
        PushVariable,  // x
        PushParameter,
        Add,           // the two on top
        Subtract,
        Multiply,
        Divide,
        Power,
        Log,
        Apply,         // a function of the one on top
        Test,          // a relation between the two on top; on false, to `target`
        TestAndKeep,   // the same, the right one kept for the next relation of the chain
        Jump,
        Undefined,
    };

    struct Step {
        Action action;
        Operation operation = Operation::Number;
        Combination combination = Combination::First;
        std::uint8_t parameter = 0;
        std::uint32_t target = 0;
        double number = 0.0;
        friend bool operator==(const Step&, const Step&) = default;
    };

private:
    void compile(const Expression& expression, NodeIndex index);
    void compileChoice(const Expression& expression, const ExpressionNode& node);
    std::uint32_t addStep(Step step);
    std::optional<Real> runOn(long double* stack, Real x, const Coefficients& parameters) const;

    std::vector<Step> steps_;
    std::size_t deepestStack_ = 0;
};

}  // namespace kurvix
