#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "input/panel.h"

namespace kurvix {

// The eleven kinds of curve, in the order the plot command tests them.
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
};

struct FunctionKindInfo {
    FunctionKind kind;
    std::string_view caption;   // the formula caption, which is the kind's identity
    bool showsC;                // Label5 and Edit3 visible
    bool showsD;                // Label6 and Edit4 visible
    int fieldCount;             // how many of Edit1..Edit4 the plot command parses
};

inline constexpr std::array<FunctionKindInfo, 11> kFunctionKinds = {{
    {FunctionKind::StraightLine, "y=ax+b   ", false, false, 2},
    {FunctionKind::Parabola, "y=ax^2+bx+c   ", true, false, 3},
    {FunctionKind::ConicSection, "x^2/a+y^2/b=1  (a,b不能同时小于0)      ", false, false, 2},
    {FunctionKind::Sine, "y=a*sin(bx+c*(pi))+d   ", true, true, 4},
    {FunctionKind::Cosine, "y=a*cos(bx+c*(pi))+d   ", true, true, 4},
    {FunctionKind::Tangent, "y=a*tan(bx+c*(pi))+d   ", true, true, 4},
    {FunctionKind::Cubic, "y=ax^3+bx^2+cx+d   ", true, true, 4},
    {FunctionKind::LogarithmBaseKnown, "y=a*log(b,cx)+d   ", true, true, 4},
    {FunctionKind::LogarithmArgumentKnown, "y=a*log(bx,c)+d   ", true, true, 4},
    {FunctionKind::ExponentialBaseKnown, "y=a*b^(cx)+d   ", true, true, 4},
    {FunctionKind::PowerExponentKnown, "y=a*(bx)^c+d   ", true, true, 4},
}};

const FunctionKindInfo& kindInfo(FunctionKind kind);

constexpr bool kindsInTestOrder()
{
    for (std::size_t i = 0; i < kFunctionKinds.size(); ++i)
        if (kFunctionKinds[i].kind != static_cast<FunctionKind>(i))
            return false;
    return true;
}
static_assert(kindsInTestOrder(), "kFunctionKinds is indexed by FunctionKind");

// The kind command: shows the kind's caption in Label1 and its c and d fields.
// It neither clears nor reads any field.
void selectKind(Panel& panel, FunctionKind kind);

}  // namespace kurvix
