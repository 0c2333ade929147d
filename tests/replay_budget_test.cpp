// SPDX-License-Identifier: MIT
// A drawing past the replay budget means the same to both programs: the
// window refuses it at the command that passed it, and kurvix-trace, played
// the same file as a script, stops at that command's line. Both hold the
// commands before it within the budget, so one rule answers for every prefix.

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <variant>

#include "adversarial_drawings.h"
#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "drawing_session.h"
#include "tools/scenario_runner.h"

namespace kurvix::testing {

namespace {

// Where the window gives the file up: the command counted from 1, or 0 when
// it opens.
std::size_t commandTheWindowRefuses(const std::string& text)
{
    DrawingSession session;
    const auto read = readDrawing(text);
    const auto replaced = session.drawing.replaceWith(std::get<std::vector<DrawingAction>>(read));
    const auto* refusal = std::get_if<ReplayRefusal>(&replaced);
    if (!refusal)
        return 0;
    EXPECT_EQ(refusal->failure, ReplayFailure::TooMuchWork);
    return refusal->command;
}

// The line of the file that holds its `command`th click, counted from 1.
long lineOfCommand(const std::string& text, std::size_t command)
{
    std::istringstream lines(text);
    std::string line;
    long number = 0;
    std::size_t clicks = 0;
    while (clicks < command && std::getline(lines, line)) {
        ++number;
        if (line.starts_with("click "))
            ++clicks;
    }
    return number;
}

}  // namespace

// Every weight of the work in one file: the tiles the axes make, the pixels
// they and the ellipses ask for alone, and the fills of blanking, which alone
// once played to the end in kurvix-trace while the window refused them.
TEST(ReplayBudgetInBothPrograms, TheRunnerStopsAtTheCommandTheWindowRefuses)
{
    const std::string text = axesThenEllipsesDrawing(17, 10) + repeatedLines("click N5", 400);
    const std::size_t refused = commandTheWindowRefuses(text);
    ASSERT_GT(refused, 0U);
    std::istringstream script(text);
    std::ostream discarded(nullptr);
    std::ostringstream diagnostics;
    EXPECT_EQ(runScenario(script, discarded, diagnostics, '.'), 2);
    EXPECT_EQ(diagnostics.str(), "kurvix-trace: line " + std::to_string(lineOfCommand(text, refused)) +
                                     ": replaying the drawing would take more than its 200000000 pixels of "
                                     "work; the script goes no further\n");
}

}  // namespace kurvix::testing
