// SPDX-License-Identifier: MIT
#include "input/typed_evaluation.h"

#include <algorithm>
#include <array>

#include "input/typed_arithmetic.h"

namespace kurvix {

namespace {

using Action = EvaluationProgram::Action;
using Step = EvaluationProgram::Step;

// The constants as the doubles nearest to them.
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

// Index 0 to 3 stands for a to d, as in kKnownNames; 3 is taken by the default.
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

// The step that joins an operand of a sum or a product to what comes before it.
Action actionOf(Combination combination)
{
    switch (combination) {
    case Combination::Subtract:
        return Action::Subtract;
    case Combination::Multiply:
        return Action::Multiply;
    case Combination::Divide:
        return Action::Divide;
    // Only Add is meant to land here: `compile` emits no joining step for an operand marked First,
    // and relations are handled by `compileChoice`.
    default:
        return Action::Add;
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

// The operations of one operand. An empty result means the function has no value at v, and `runOn`
// then gives up the whole point. Power and Log take two operands and are run by their own steps.
std::optional<Real> apply(Operation operation, Real v)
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

// How many values a step leaves on the stack beyond what it takes.
int stackChange(Action action)
{
    // Must agree with what `runOn` does to `top`, since the stack is sized from these numbers. A
    // binary step takes two and leaves one; Test takes two and leaves none; TestAndKeep leaves the
    // right one when its relation holds. Apply replaces its operand, and Jump and Undefined leave
    // the stack alone.
    switch (action) {
    case Action::Push:
    case Action::PushVariable:
    case Action::PushParameter:
        return 1;
    case Action::Add:
    case Action::Subtract:
    case Action::Multiply:
    case Action::Divide:
    case Action::Power:
    case Action::Log:
    case Action::TestAndKeep:
        return -1;
    case Action::Test:
        return -2;
    default:
        return 0;
    }
}

// Most operations need a few values at a time; a deeper text takes the heap.
constexpr std::size_t kStackOnTheStack = 32;

}  // namespace

EvaluationProgram::EvaluationProgram(const Expression& expression)
{
    compile(expression, expression.root());
    // The deepest the stack gets along the steps in order: a jump only skips
    // steps that leave the depth as it was.
    int depth = 0;
    for (const Step& step : steps_) {
        // This sum is an upper bound, as it counts both branches of an if while a run takes one.
        // For if(x<1; 2; 3) it goes 1, 2, 0, 1, 1, 2, so two places are reserved.
        depth += stackChange(step.action);
        deepestStack_ = std::max(deepestStack_, static_cast<std::size_t>(std::max(depth, 0)));
    }
}

std::uint32_t EvaluationProgram::addStep(Step step)
{
    // The index returned lets `compileChoice` fill in a jump's target once the steps it skips have
    // been laid out.
    steps_.push_back(step);
    return static_cast<std::uint32_t>(steps_.size() - 1);
}

// Lays out a node after its operands, so that when its step runs their values are the topmost on
// the stack, the rightmost on top. Each call adds steps whose net effect is one value pushed, or
// an end of the run without a value. It recurses as deep as the tree is nested.
void EvaluationProgram::compile(const Expression& expression, NodeIndex index)
{
    const ExpressionNode& node = expression.node(index);
    const std::span<const Operand> operands = expression.operandsOf(node);
    switch (node.operation) {
    case Operation::Number:
        addStep({Action::Push, node.operation, Combination::First, 0, 0, node.number});
        return;
    case Operation::Pi:
        addStep({Action::Push, node.operation, Combination::First, 0, 0, kPi});
        return;
    case Operation::E:
        addStep({Action::Push, node.operation, Combination::First, 0, 0, kE});
        return;
    case Operation::Variable:
        addStep({Action::PushVariable});
        return;
    case Operation::Parameter:
        addStep({Action::PushParameter, node.operation, Combination::First, node.parameter});
        return;
    case Operation::Sum:
    case Operation::Product:
        // Each operator follows the steps of its own operand, which makes the chain group from the
        // left. The sum a - b*2 becomes push a, push b, push 2, Multiply, Subtract.
        for (const Operand& operand : operands) {
            compile(expression, operand.node);
            if (operand.combination != Combination::First)
                addStep({actionOf(operand.combination)});
        }
        return;
    case Operation::If:
        compileChoice(expression, node);
        return;
    default:
        for (const Operand& operand : operands)
            compile(expression, operand.node);
        // Power and Log use up two operands and have their own actions. The others share Apply,
        // which picks the function by the operation stored in the step.
        const Action action = node.operation == Operation::Power ? Action::Power
                              : node.operation == Operation::Log ? Action::Log
                                                                 : Action::Apply;
        addStep({action, node.operation});
        return;
    }
}

// condition, p, jump to the end; where the condition fails: q, or no value.
void EvaluationProgram::compileChoice(const Expression& expression, const ExpressionNode& node)
{
    const std::span<const Operand> operands = expression.operandsOf(node);
    const ExpressionNode& condition = expression.node(operands[0].node);
    const std::span<const Operand> chain = expression.operandsOf(condition);
    std::vector<std::uint32_t> whereFalse;
    // Each middle operand of the chain is computed once and serves two relations. 0 < x < 2
    // becomes push 0, push x, TestAndKeep <, push 2, Test <. A failed test leaves neither operand
    // behind, so all of them can jump to the same place at the same depth.
    for (std::size_t k = 0; k < chain.size(); ++k) {
        compile(expression, chain[k].node);
        if (k > 0) {
            const Action test = k + 1 < chain.size() ? Action::TestAndKeep : Action::Test;
            whereFalse.push_back(addStep({test, Operation::Condition, chain[k].combination}));
        }
    }
    compile(expression, operands[1].node);
    const std::uint32_t toTheEnd = addStep({Action::Jump});
    // The size at this moment is the index of the step after the jump, where the other branch
    // begins. In if(x<1; 2; 3) the test is step 2 and gets target 5, the push of 3.
    for (std::uint32_t test : whereFalse)
        steps_[test].target = static_cast<std::uint32_t>(steps_.size());
    if (operands.size() == 3)
        compile(expression, operands[2].node);
    else
        addStep({Action::Undefined});
    // When the if ends the program this is one past the last step, 6 in the same example, and the
    // loop in `runOn` stops there.
    steps_[toTheEnd].target = static_cast<std::uint32_t>(steps_.size());
}

std::optional<Real> EvaluationProgram::run(Real x, const Coefficients& parameters) const
{
    // The array is left uninitialised; a slot is written by a push before any step reads it. A
    // deeper program allocates a vector on each run.
    if (deepestStack_ <= kStackOnTheStack) {
        std::array<long double, kStackOnTheStack> stack;
        return runOn(stack.data(), x, parameters);
    }
    std::vector<long double> stack(deepestStack_);
    return runOn(stack.data(), x, parameters);
}

// The stack must have room for deepestStack_ values, as pushes are not checked against its size.
// Only the branch an if selects is run, so a fault or a missing value in the other one cannot
// affect the point.
std::optional<Real> EvaluationProgram::runOn(long double* stack, Real x, const Coefficients& parameters) const
{
    std::size_t top = 0;  // the values on the stack
    std::size_t next = 0;
    while (next < steps_.size()) {
        // `next` moves on before the step runs, so a jump or a failed test simply overwrites it.
        const Step& step = steps_[next++];
        switch (step.action) {
        case Action::Push:
            stack[top++] = step.number;
            break;
        case Action::PushVariable:
            stack[top++] = x.value();
            break;
        case Action::PushParameter:
            stack[top++] = parameterValue(parameters, step.parameter);
            break;
        case Action::Add:
            // `top` counts the values, so after the decrement the right operand is at stack[top]
            // and the left at stack[top - 1], where the result replaces it. Going through Real is
            // what makes a fault in the operation raise FloatError.
            --top;
            stack[top - 1] = (Real(stack[top - 1]) + Real(stack[top])).value();
            break;
        case Action::Subtract:
            --top;
            stack[top - 1] = (Real(stack[top - 1]) - Real(stack[top])).value();
            break;
        case Action::Multiply:
            --top;
            stack[top - 1] = (Real(stack[top - 1]) * Real(stack[top])).value();
            break;
        case Action::Divide:
            --top;
            stack[top - 1] = (Real(stack[top - 1]) / Real(stack[top])).value();
            break;
        case Action::Power:
        case Action::Log: {
            --top;
            const std::optional<Real> result = step.action == Action::Power
                                                   ? typed::power(Real(stack[top - 1]), Real(stack[top]))
                                                   : typed::logarithm(Real(stack[top - 1]), Real(stack[top]));
            // A missing value inside any part that is run makes the whole function undefined at
            // this x.
            if (!result)
                return std::nullopt;
            stack[top - 1] = result->value();
            break;
        }
        case Action::Apply: {
            const std::optional<Real> result = apply(step.operation, Real(stack[top - 1]));
            if (!result)
                return std::nullopt;
            stack[top - 1] = result->value();
            break;
        }
        case Action::Test:
        case Action::TestAndKeep: {
            // Both operands are taken off first: the left is now at stack[top], the right just
            // above. If the relation holds and the chain goes on, the right one moves down into
            // the left one's slot to be the next left operand.
            top -= 2;
            const long double right = stack[top + 1];
            if (!holds(Real(stack[top]), step.combination, Real(right)))
                next = step.target;
            else if (step.action == Action::TestAndKeep)
                stack[top++] = right;
            break;
        }
        case Action::Jump:
            next = step.target;
            break;
        case Action::Undefined:
            return std::nullopt;
        }
    }
    // One value is left when the steps run out, whichever branches were taken, and it lies at the
    // bottom.
    return Real(stack[0]);
}

}  // namespace kurvix
