// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "input/panel.h"
#include "plot/polynomial_plotters.h"
#include "plot/conic_plotter.h"
#include "plot/exponential_plotters.h"
#include "plot/trigonometric_plotters.h"

namespace kurvix {

// The kinds of curve, in the order the plot command tests them: eleven fixed
// formulas, then the function the user types.
enum class FunctionKind {
    StraightLine,
    Parabola,
    ConicSection,
    Sine,
    Cosine,
    Tangent,
    Cubic,
    LogarithmBaseKnown,
    LogarithmArgumentKnown,
    ExponentialBaseKnown,
    PowerExponentKnown,
    Typed,
};

// A formula fixed by the kind: drawn by its plotter from the first
// fieldCount fields.
struct FixedFormula {
    Plotter plotter;
    UncheckedPlotter uncheckedPlotter;  // the same formula without fault checks, for the benchmarks
};

// A formula the user types into kFormulaField. "ok" parses that text first,
// then only the fields a..d it names, in that order, and draws it with
// plotTypedFunction.
struct TypedFormula {
    std::string_view sampleText;  // typed with the row's sample fields for the benchmarks
};

using Formula = std::variant<FixedFormula, TypedFormula>;

// Where a kind's item goes when the item its row follows opens a submenu.
enum class BesideSubmenu {
    firstIn,  // the first item of that submenu
    after,    // after the whole submenu, at its level
};

// Everything that makes a kind, in one row: how the user picks it, what the
// panel shows for it, which fields the plot command reads and what it draws.
// The menu, its handlers, the plot command and the benchmarks all follow this
// table: a new kind is a row here and its plotter.
struct FunctionKindInfo {
    FunctionKind kind;
    std::string_view name;         // a short English name for benchmarks and tests
    std::string_view menuItem;     // the menu item whose click selects the kind
    std::string_view menuAfter;    // the item it follows: a submenu it comes first in, or one beside it
    std::string_view menuCaption;  // that item's caption
    std::string_view caption;      // the formula caption Label1 shows while the kind is selected
    bool showsC;                   // Label5 and Edit3 visible
    bool showsD;                   // Label6 and Edit4 visible
    int fieldCount;                // how many of Edit1..Edit4 are its coefficients
    Formula formula;
    // A curve of the kind as typed into a, b, c and d (mostly the guided
    // demonstration's) that stays on the canvas and raises no fault: the
    // benchmarks time it.
    std::array<std::string_view, 4> sampleFields;
    BesideSubmenu besideSubmenu = BesideSubmenu::firstIn;
};

// In the order the plot command compares the captions.
inline constexpr std::array kFunctionKinds = {
    FunctionKindInfo{FunctionKind::StraightLine, "line", "N4", "N5", "一元一次显函数", "y=ax+b   ", false, false, 2,
                     FixedFormula{plotStraightLine, plotStraightLine}, {"1", "-3", "", ""}},
    FunctionKindInfo{FunctionKind::Parabola, "parabola", "N7", "N4", "一元二次显函数", "y=ax^2+bx+c   ", true,
                     false, 3, FixedFormula{plotParabola, plotParabola}, {"0.3", "-3", "2", ""}},
    FunctionKindInfo{FunctionKind::ConicSection, "conic", "N8", "N13", "剽悍的圆锥曲线",
                     "x^2/a+y^2/b=1  (a,b不能同时小于0)      ", false, false, 2,
                     FixedFormula{plotConicSection, plotConicSection}, {"-16", "25", "", ""}},
    FunctionKindInfo{FunctionKind::Sine, "sine", "sin1", "N9", "sin", "y=a*sin(bx+c*(pi))+d   ", true, true, 4,
                     FixedFormula{plotSine, plotSine}, {"1", "1", "0.1666666667", "-1.5"}},
    FunctionKindInfo{FunctionKind::Cosine, "cosine", "cos1", "sin1", "cos", "y=a*cos(bx+c*(pi))+d   ", true, true,
                     4, FixedFormula{plotCosine, plotCosine}, {"1", "1", "0.1666666667", "-1.5"}},
    FunctionKindInfo{FunctionKind::Tangent, "tangent", "tan1", "cos1", "tan", "y=a*tan(bx+c*(pi))+d   ", true,
                     true, 4, FixedFormula{plotTangent, plotTangent}, {"1", "1", "0.1666666667", "-1.5"}},
    FunctionKindInfo{FunctionKind::Cubic, "cubic", "N13", "N7", "一元三次显函数", "y=ax^3+bx^2+cx+d   ", true,
                     true, 4, FixedFormula{plotCubic, plotCubic}, {"0.4", "-0.1", "-0.2", "-1.5"}},
    FunctionKindInfo{FunctionKind::LogarithmBaseKnown, "log-base-known", "N14", "B1", "已知底数",
                     "y=a*log(b,cx)+d   ", true, true, 4,
                     FixedFormula{plotLogarithmBaseKnown, plotLogarithmBaseKnown}, {"3", "3", "1", "-1.5"}},
    FunctionKindInfo{FunctionKind::LogarithmArgumentKnown, "log-argument-known", "N15", "N14", "已知真数",
                     "y=a*log(bx,c)+d   ", true, true, 4,
                     FixedFormula{plotLogarithmArgumentKnown, plotLogarithmArgumentKnown}, {"3", "3", "2", "-1.5"}},
    FunctionKindInfo{FunctionKind::ExponentialBaseKnown, "exponential", "N17", "N16", "已知底数",
                     "y=a*b^(cx)+d   ", true, true, 4,
                     FixedFormula{plotExponentialBaseKnown, plotExponentialBaseKnown}, {"3", "3", "1", "-1.5"}},
    FunctionKindInfo{FunctionKind::PowerExponentKnown, "power", "N18", "N17", "已知指数", "y=a*(bx)^c+d   ",
                     true, true, 4, FixedFormula{plotPowerExponentKnown, plotPowerExponentKnown},
                     {"3", "3", "2", "-1.5"}},
    // Last of the 作图 menu, after the exponential functions' submenu. Its
    // sample is the sine kind's curve typed, so the benchmarks set the two
    // side by side.
    FunctionKindInfo{FunctionKind::Typed, "typed", "N21", "N16", "自定义函数", "y=", true, true, 4,
                     TypedFormula{"a*sin(b*x+c*pi)+d"}, {"1", "1", "0.1666666667", "-1.5"}, BesideSubmenu::after},
};

const FunctionKindInfo& kindInfo(FunctionKind kind);

// Whether a table keyed by kind has one row per kind, in FunctionKind's order,
// so that it can be indexed by the kind.
template <typename Row, std::size_t Count>
constexpr bool hasOneRowPerKindInOrder(const std::array<Row, Count>& rows)
{
    for (std::size_t i = 0; i < Count; ++i)
        if (rows[i].kind != static_cast<FunctionKind>(i))
            return false;
    return true;
}
static_assert(hasOneRowPerKindInOrder(kFunctionKinds), "kFunctionKinds is indexed by FunctionKind");

// Whether the user types the kind's formula.
constexpr bool hasTypedFormula(const FunctionKindInfo& info)
{
    return std::holds_alternative<TypedFormula>(info.formula);
}

// The kind command: selects the kind, so Label1 shows its caption, shows its c
// and d fields, and last shows the typed function's field for the typed kind
// and hides it for the others.
// It neither clears nor reads any field.
void selectKind(Panel& panel, FunctionKind kind);

}  // namespace kurvix
