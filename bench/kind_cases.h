// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "input/function_kind.h"
#include "input/panel.h"
#include "plot/plot_frame.h"
#include "tests/recording_surface.h"

namespace kurvix::bench {

// One benchmark case per kind: its fields as typed, mostly the guided
// demonstration's coefficients, curves that stay on the canvas and raise no
// fault.
struct KindCase {
    FunctionKind kind;
    std::array<const char*, 4> fields;  // a, b, c, d

    std::string_view name() const { return kindInfo(kind).name; }
};

inline constexpr std::array<KindCase, kFunctionKinds.size()> kKindCases = {{
    {FunctionKind::StraightLine, {"1", "-3", "", ""}},
    {FunctionKind::Parabola, {"0.3", "-3", "2", ""}},
    {FunctionKind::ConicSection, {"-16", "25", "", ""}},
    {FunctionKind::Sine, {"1", "1", "0.1666666667", "-1.5"}},
    {FunctionKind::Cosine, {"1", "1", "0.1666666667", "-1.5"}},
    {FunctionKind::Tangent, {"1", "1", "0.1666666667", "-1.5"}},
    {FunctionKind::Cubic, {"0.4", "-0.1", "-0.2", "-1.5"}},
    {FunctionKind::LogarithmBaseKnown, {"3", "3", "1", "-1.5"}},
    {FunctionKind::LogarithmArgumentKnown, {"3", "3", "2", "-1.5"}},
    {FunctionKind::ExponentialBaseKnown, {"3", "3", "1", "-1.5"}},
    {FunctionKind::PowerExponentKnown, {"3", "3", "2", "-1.5"}},
}};

static_assert(hasOneRowPerKindInOrder(kKindCases), "kKindCases has one case per kind, in the kinds' order");

// Selects the case's kind and types its fields into the panel.
void enter(const KindCase& kindCase, Panel& panel);

// The coefficients the plot command reads from the case's fields.
Coefficients coefficientsOf(const KindCase& kindCase);

// What the plot command and the unchecked formulas draw for the case on the
// window's starting client area.
struct CaseDrawings {
    std::vector<testing::Pixel> checked;
    std::vector<testing::Pixel> unchecked;
};
CaseDrawings drawBothWays(const KindCase& kindCase);

}  // namespace kurvix::bench
