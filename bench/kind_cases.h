// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "input/function_kind.h"
#include "input/panel.h"
#include "input/typed_function.h"
#include "plot/plot_frame.h"
#include "tests/recording_surface.h"

namespace kurvix::bench {

// One benchmark case per kind: its row's sample fields, timed at the starting
// unit length.
using KindCase = FunctionKindInfo;
inline constexpr const auto& kKindCases = kFunctionKinds;

// Types the case's fields, and its typed function's text if it has one, into
// the panel.
void typeSamples(const KindCase& kindCase, Panel& panel);
// Selects the case's kind and types its samples.
void enter(const KindCase& kindCase, Panel& panel);

// What the plot command reads from the case's fields: the coefficients, and
// for a typed formula its text parsed.
struct ReadCase {
    Coefficients k;
    std::optional<TypedFunction> typed;
};
ReadCase readCase(const KindCase& kindCase);

// The kind's formula without fault checks, in the frame centred on the
// surface: it draws the same pixels as the plot command wherever that command
// raises no fault and its columns need no clamping, so timing the two side by
// side shows what the checks cost.
void plotUnchecked(const KindCase& kindCase, Surface& surface, std::int32_t unitLength, const ReadCase& read);

// What the plot command and the unchecked formulas draw for the case on the
// window's starting client area.
struct CaseDrawings {
    std::vector<testing::Pixel> checked;
    std::vector<testing::Pixel> unchecked;
};
CaseDrawings drawBothWays(const KindCase& kindCase);

}  // namespace kurvix::bench
