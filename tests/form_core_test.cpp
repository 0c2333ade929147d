// SPDX-License-Identifier: MIT
// The window's own commands, without a window: its starting state, hiding and
// showing the panel, help, About and exit; the menu they are reached by.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "form/form_core.h"
#include "tools/trace_help.h"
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
    ASSERT_EQ(run.events.size(), 19u);
    EXPECT_EQ(run.events[16].rfind("message 选择函数类型，输入参数即可\\r注意运行时窗体不要被其他挡住\\r"
                                   "若单位1过长，则可能会导致不可预料的错误\\rhttp",
                                   0),
              0u);
    EXPECT_EQ(run.events[17].rfind("message 官网：http", 0), 0u);
    EXPECT_EQ(run.events[18], "close");
}

}  // namespace
}  // namespace kurvix::testing

namespace kurvix {
namespace {

// The kinds' items are placed by their rows; the menu must still read as the
// user knows it.
TEST(MainMenu, ShowsTheKindItemsWhereTheUserKnowsThem)
{
    const std::vector<std::pair<std::string_view, int>> expected = {
        {"N1", 0},   {"N20", 1}, {"N19", 1},  {"N6", 1},  {"N2", 0},  {"N3", 1},  {"N5", 1},  {"N4", 1},
        {"N7", 1},   {"N13", 1}, {"N8", 1},   {"N9", 1},  {"sin1", 2}, {"cos1", 2}, {"tan1", 2}, {"B1", 1},
        {"N14", 2},  {"N15", 2}, {"N16", 1},  {"N17", 2}, {"N18", 2}, {"N21", 1}, {"V1", 0},  {"V2", 1},
        {"V3", 1},   {"V4", 1},  {"V5", 1},   {"V6", 1},  {"N10", 0}, {"N11", 1}, {"N12", 1},
    };
    std::vector<std::pair<std::string_view, int>> built;
    for (const MenuEntry& entry : kMainMenu)
        built.emplace_back(entry.name, entry.level);
    EXPECT_EQ(built, expected);
}

// "N1-N20" stands for N1, N2, …, N20.
std::set<std::string> expandedNames(std::string_view list)
{
    std::set<std::string> names;
    std::istringstream words{std::string(list)};
    for (std::string word; words >> word;) {
        if (word.back() == ',')
            word.pop_back();
        const std::size_t dash = word.find('-');
        if (dash == std::string::npos) {
            names.insert(word);
            continue;
        }
        const std::size_t digits = word.find_first_of("0123456789");
        const std::string prefix = word.substr(0, digits);
        const int first = std::stoi(word.substr(digits, dash - digits));
        const int last = std::stoi(word.substr(dash + 1 + prefix.size()));
        for (int number = first; number <= last; ++number)
            names.insert(prefix + std::to_string(number));
    }
    return names;
}

TEST(TraceHelp, NamesEveryItemAndButtonThatCanBeClicked)
{
    const std::string_view help = kTraceProgram.help;
    const std::string_view start = "click a menu item or button:";
    const std::size_t from = help.find(start) + start.size();
    const std::size_t to = help.find("\n  set ", from);
    ASSERT_NE(to, std::string_view::npos);
    const std::set<std::string> named = expandedNames(help.substr(from, to - from));
    std::set<std::string> clickable = {"Button1", "Button2", "Button3"};
    for (const MenuEntry& entry : kMainMenu)
        clickable.emplace(entry.name);
    EXPECT_EQ(named, clickable);
}

}  // namespace
}  // namespace kurvix
