// SPDX-License-Identifier: MIT
// The benchmarks time each kind's plot command against the same formulas
// without fault checks; the comparison holds only while both draw the same
// pixels for every case the benchmarks time.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "bench/kind_cases.h"

namespace kurvix {

void PrintTo(const FunctionKindInfo& kindCase, std::ostream* out) { *out << kindCase.name; }

namespace {

using bench::KindCase;

class UncheckedFormulas : public ::testing::TestWithParam<KindCase> {};

TEST_P(UncheckedFormulas, DrawThePixelsOfThePlotCommand)
{
    const bench::CaseDrawings drawn = bench::drawBothWays(GetParam());
    ASSERT_FALSE(drawn.checked.empty());
    ASSERT_EQ(drawn.unchecked.size(), drawn.checked.size());
    const auto [checked, unchecked] = std::mismatch(drawn.checked.begin(), drawn.checked.end(),
                                                    drawn.unchecked.begin());
    EXPECT_TRUE(checked == drawn.checked.end())
        << "pixel " << checked - drawn.checked.begin() << ": the plot command sets (" << checked->x << ", "
        << checked->y << "), the unchecked formulas (" << unchecked->x << ", " << unchecked->y << ")";
}

std::string caseName(const ::testing::TestParamInfo<KindCase>& info)
{
    std::string name(info.param.name);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryBenchmarkCase, UncheckedFormulas, ::testing::ValuesIn(bench::kKindCases), caseName);

}  // namespace
}  // namespace kurvix
