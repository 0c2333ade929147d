// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "input/typed_evaluation.h"
#include "input/typed_expression.h"
#include "plot/plot_frame.h"

namespace kurvix {

// A typed text parsed once per plot: the tree the sweep evaluates.
class TypedFunction {
public:
    // Whether the text names parameter 0..3 (a, b, c, d) anywhere, a branch never taken included.
    bool namesParameter(int index) const;

    // y at x with the parameters' doubles, in extended precision; std::nullopt where undefined
    // or where an operation faults.
    std::optional<long double> valueAt(long double x, const Coefficients& parameters) const;

    // The tree as a text that parses to it again (see canonicalText).
    std::string canonicalForm() const;

    friend bool operator==(const TypedFunction&, const TypedFunction&) = default;

private:
    friend TypedFunction parseTypedFunction(std::string_view text, char decimalSeparator);
    TypedFunction(Expression expression, std::uint8_t namedParameters);

    Expression expression_;
    EvaluationProgram program_;     // the tree as the sweep runs it
    std::uint8_t namedParameters_;  // bit k for parameter k
};

// Parses a text as typed (UTF-8), with the fields' decimal separator ('.' or ','). A text the
// grammar refuses throws CommandError whose message is the box's Chinese text naming the
// character (第 N 个字符, counting characters as typed, from 1) and what is wrong.
TypedFunction parseTypedFunction(std::string_view text, char decimalSeparator);

// The sweep: for i = -300..300, x = i / u (a fault there throws FloatError, ending the command),
// y = f(x) (a fault or undefined leaves the point out), t = y*u, r = cy - t, py = Round(r)
// (outside int32 the point is left out, not narrowed), px = Round(i + cx), red.
template <typename Number>
void plotTypedFunction(const BasicPlotFrame<Number>& frame, const TypedFunction& function,
                       const Coefficients& parameters);

}  // namespace kurvix
