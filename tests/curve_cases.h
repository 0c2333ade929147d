// SPDX-License-Identifier: MIT
#pragma once

// The curve that "ok" draws for a kind, its coefficients, the unit length and
// the client area, played through the runner's core. Each family of kinds has
// one table of cases, checked by Curves.PutEachPointWhereTheFormulaDoes.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "input/control_layout.h"
#include "input/unit_length_setting.h"
#include "trace_harness.h"

namespace kurvix::testing {

// The error boxes of the floating-point faults.
inline constexpr const char* kInvalid = "Invalid floating point operation.";
inline constexpr const char* kDivisionByZero = "Floating point division by zero.";
inline constexpr const char* kOverflow = "Floating point overflow.";

struct CurveCase {
    const char* name;
    const char* menuItem;             // the menu item that selects the kind
    std::vector<std::string> fields;  // a, b, c, d as typed; the fields not given stay empty
    std::size_t pixelCount;
    std::vector<std::pair<std::size_t, std::string>> eventsAt;  // index, event
    const char* error = nullptr;  // the box that ends the curve after its pixels, if any
    int unitLength = kStartingUnitLength;
    PixelSize clientSize = kStartingClientSize;
};

void PrintTo(const CurveCase& curve, std::ostream* out);
std::string caseName(const ::testing::TestParamInfo<CurveCase>& info);

// What "ok" alone prints once the unit length is set (when it is not the
// starting one), the kind chosen, its fields typed and the client area sized.
TraceRun drawCurve(const char* menuItem, const std::vector<std::string>& fields,
                   int unitLength = kStartingUnitLength, PixelSize clientSize = kStartingClientSize);

class Curves : public ::testing::TestWithParam<CurveCase> {};

}  // namespace kurvix::testing
