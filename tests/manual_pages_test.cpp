// SPDX-License-Identifier: MIT
// The manual pages, English and Chinese, against the program's menu table:
// kurvix(1) describes every menu item that does something, by its path of
// captions, and kurvix-trace(1) maps every name `click` takes to the item or
// button it is. A caption renamed or an item added shows here.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_core.h"

namespace {

constexpr std::string_view kArrow = " \\(-> ";

std::vector<std::string> linesOf(const std::string& page)
{
    std::ifstream file(std::string(KURVIX_MANUAL_PAGES) + "/" + page);
    EXPECT_TRUE(file) << "cannot read " << page;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// Each item's captions from the menu bar down, joined as the pages write them.
std::map<std::string, std::string> menuPathsByName()
{
    std::map<std::string, std::string> paths;
    std::vector<std::string_view> captions;
    for (const kurvix::MenuEntry& entry : kurvix::kMainMenu) {
        captions.resize(static_cast<std::size_t>(entry.level));
        captions.push_back(entry.caption);
        std::string path;
        for (const std::string_view caption : captions)
            path += (path.empty() ? "" : std::string(kArrow)) + std::string(caption);
        paths[std::string(entry.name)] = path;
    }
    return paths;
}

std::set<std::string> pathsOfItemsThatAct()
{
    std::set<std::string> paths;
    const std::map<std::string, std::string> byName = menuPathsByName();
    for (const kurvix::MenuEntry& entry : kurvix::kMainMenu)
        if (entry.handler != nullptr || entry.kind != nullptr || entry.view != nullptr)
            paths.insert(byName.at(std::string(entry.name)));
    return paths;
}

class WindowPage : public testing::TestWithParam<const char*> {};

TEST_P(WindowPage, DescribesEveryMenuItemThatActsByItsCaptions)
{
    std::set<std::string> described;
    for (const std::string& line : linesOf(GetParam()))
        if (line.starts_with(".B ") && line.find(kArrow) != std::string::npos)
            described.insert(line.substr(3));
    const std::set<std::string> expected = pathsOfItemsThatAct();
    for (const std::string& path : expected)
        EXPECT_TRUE(described.contains(path)) << "not described: " << path;
    for (const std::string& path : described)
        EXPECT_TRUE(expected.contains(path)) << "no such menu item: " << path;
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, WindowPage,
                         testing::Values("man1/kurvix.1", "zh_CN/man1/kurvix.1"));

class RunnerPage : public testing::TestWithParam<const char*> {};

// The rows of the page's table of controls: the name and the rest of the row.
std::map<std::string, std::string> controlTable(const std::vector<std::string>& lines)
{
    std::map<std::string, std::string> rows;
    bool inTable = false;
    for (const std::string& line : lines) {
        if (line == ".TS" || line == ".TE") {
            inTable = line == ".TS";
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (inTable && tab != std::string::npos && !line.starts_with("\\f"))
            rows[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return rows;
}

TEST_P(RunnerPage, MapsEveryNameThatClickTakesToItsMenuItemOrButton)
{
    const std::map<std::string, std::string> rows = controlTable(linesOf(GetParam()));
    for (const auto& [name, path] : menuPathsByName()) {
        const auto found = rows.find(name);
        if (found == rows.end()) {
            ADD_FAILURE() << name << " is missing";
            continue;
        }
        const std::string& row = found->second;
        // A menu's own row goes on with a remark that clicking it does nothing.
        const std::string_view remark = std::string_view(row).substr(std::min(path.size(), row.size()));
        EXPECT_TRUE(row.starts_with(path) && (remark.empty() || remark.starts_with(" (") || remark.starts_with("（")))
            << name << ": \"" << row << "\", the menu table says \"" << path << "\"";
    }
    for (const char* button : {"Button1", "Button2", "Button3"})
        EXPECT_TRUE(rows.contains(button)) << button << " is missing";
    for (const auto& [name, row] : rows)
        EXPECT_TRUE(kurvix::FormCore::isClickable(name)) << name << " is not a name that click takes";
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, RunnerPage,
                         testing::Values("man1/kurvix-trace.1", "zh_CN/man1/kurvix-trace.1"));

}  // namespace
