// SPDX-License-Identifier: MIT
// The window's own commands, without a window: its starting state, hiding and
// showing the panel, help, About and exit.

#include <gtest/gtest.h>

#include "trace_harness.h"

namespace kurvix::testing {
namespace {

TEST(Window, StartsWithEveryControlInItsInitialState)
{
    const TraceRun run = runTrace("state\n");
    // The starting state the other tests change: unit 20, everything visible,
    // Label2 with five trailing blanks, the fields empty.
    EXPECT_EQ(run.events, ExpectedState().lines());
}

TEST(Window, HideShowHelpAboutAndExit)
{
    const TraceRun run = runTrace("click Button2\nclick N1\nstate\nclick Button3\nclick N11\nclick N12\nclick N6\nstate\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.events[14], "control Panel1 hidden \"\"");
    ASSERT_EQ(run.events.size(), 18u);
    EXPECT_EQ(run.events[15].rfind("message 选择函数类型，输入参数即可\\r注意运行时窗体不要被其他挡住\\r"
                                   "若单位1过长，则可能会导致不可预料的错误\\rhttp",
                                   0),
              0u);
    EXPECT_EQ(run.events[16].rfind("message 官网：http", 0), 0u);
    EXPECT_EQ(run.events[17], "close");
}

}  // namespace
}  // namespace kurvix::testing
