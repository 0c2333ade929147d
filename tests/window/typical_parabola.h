// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <cmath>
#include <vector>

namespace kurvix::testing {

// The typed coefficients of the typical parabola, y = 0.3x^2 - 3x + 2.
inline constexpr const char* kParabolaA = "0.3";
inline constexpr const char* kParabolaB = "-3";
inline constexpr const char* kParabolaC = "2";

// Its dots on a 633 x 640 client area at 20 pixels per unit that lie above the
// input panel, worked out here in extended precision term by term:
// column Round(i + 316.5), row Round(((320 - ((i*a)*i)/20) - i*b) - 20*c).
inline std::vector<QPoint> visibleParabolaDots()
{
    const long double a = 0.3;
    const long double b = -3.0;
    const long double c = 2.0;
    const long double u = 20;
    std::vector<QPoint> dots;
    for (int i = -300; i <= 300; ++i) {
        const long double x = i;
        const long long column = std::llrint(x + 316.5L);
        const long long row = std::llrint(((320.0L - ((x * a) * x) / u) - x * b) - u * c);
        if (row >= 0 && row < 560)
            dots.emplace_back(static_cast<int>(column), static_cast<int>(row));
    }
    return dots;
}

}  // namespace kurvix::testing
