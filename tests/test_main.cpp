// SPDX-License-Identifier: MIT
// The tests' main: the x87 unit set as the programs set it, then every test.

#include <gtest/gtest.h>

#include <cstdio>

#include "plot/x87_instructions.h"

int main(int argc, char** argv)
{
    if (!kurvix::x87::useExtendedPrecisionRoundingToNearest()) {
        std::fputs("the x87 unit cannot be set to a 64-bit mantissa\n", stderr);
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
