// SPDX-License-Identifier: MIT
// Random sessions played through kurvix-trace: whatever the kinds, coefficients,
// unit lengths and client sizes, every command ends normally or with one of
// the program's error messages, draws only what it may, and does work bounded
// by the window, not by the numbers typed.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "input/control_layout.h"
#include "input/controls.h"
#include "plot/conic_plotter.h"
#include "trace_harness.h"

namespace kurvix::testing {
namespace {

constexpr std::array kKindItems = {"N4",  "N7",  "N8",  "sin1", "cos1", "tan1",
                                   "N13", "N14", "N15", "N17",  "N18"};

class SessionGenerator {
public:
    explicit SessionGenerator(std::uint64_t seed) : random_(seed) {}

    std::string coefficient()
    {
        static const std::array<const char*, 20> specials = {
            "0",     "-0",     "1",    "-1",     "0.5",   "2",      "1e308", "-1e308", "1e-300", "4.9e-324",
            "1e400", "-1e400", "abc",  "",       " 2 ",   "1e18",   "-16",   "25",     "3",      "1e300"};
        switch (pick(4)) {
        case 0:
            return specials[pick(specials.size())];
        case 1:
            return number(std::uniform_real_distribution<double>(-50, 50)(random_));
        case 2:
            return number(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random_),
                                     static_cast<int>(pick(2000)) - 1000));
        default:
            return std::to_string(static_cast<int>(pick(41)) - 20);
        }
    }

    std::string unitLength()
    {
        static const std::array<const char*, 10> specials = {
            "20", "10", "1", "0", "-1", "-20", "1000", "46341", "2147483647", "-2147483648"};
        return pick(3) == 0 ? std::to_string(static_cast<int>(pick(201)) - 100)
                            : specials[pick(specials.size())];
    }

    std::size_t pick(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

private:
    static std::string number(double value)
    {
        std::ostringstream text;
        text.precision(17);
        text << value;
        return text.str();
    }

    std::mt19937_64 random_;
};

// One action of the session and what the window looked like before it.
struct Step {
    std::string action;
    std::map<std::string, std::string> fields;  // field texts when it ran
    std::vector<std::string> events;            // what it printed
};

// A script in which every action is followed by `state`, so the events can be
// split into what each action printed.
struct Session {
    std::int32_t width = kStartingClientSize.width;
    std::string script;
    std::vector<std::string> actions;
    std::vector<std::map<std::string, std::string>> fieldsAtAction;
    bool closes = false;

    void add(const std::string& action, const std::map<std::string, std::string>& fields)
    {
        script += action + "\nstate\n";
        actions.push_back(action);
        fieldsAtAction.push_back(fields);
    }
};

Session randomSession(std::uint64_t seed)
{
    SessionGenerator generate(seed);
    Session session;
    std::map<std::string, std::string> fields;
    session.width = static_cast<std::int32_t>(generate.pick(1200));
    session.add("size " + std::to_string(session.width) + " " + std::to_string(generate.pick(1200)), fields);
    if (generate.pick(4) == 0)
        session.add("click Button1", fields);  // nothing selected yet
    if (generate.pick(3) == 0) {
        session.add("click N19", fields);
        fields["Edit1"] = generate.unitLength();
        session.add("set Edit1 " + fields["Edit1"], fields);
        session.add("click Button1", fields);
    }
    for (int plot = 0; plot < 3; ++plot) {
        session.add(std::string("click ") + kKindItems[generate.pick(kKindItems.size())], fields);
        for (const ControlId id : kCoefficientFields) {
            const std::string field(controlName(id));
            fields[field] = generate.coefficient();
            session.add("set " + field + " " + fields[field], fields);
        }
        if (generate.pick(5) == 0)
            session.add("click Button2", fields);
        session.add("click Button1", fields);
    }
    if (generate.pick(3) == 0)
        session.add("click N3", fields);
    if (generate.pick(4) == 0) {
        session.add("click N6", fields);
        session.add("click N3", fields);
        session.closes = true;
    }
    return session;
}

// Splits the events at each `state` (15 lines: the unit and 14 controls): the
// events of action i come before the i-th state.
std::vector<std::vector<std::string>> eventsPerAction(const std::vector<std::string>& events)
{
    std::vector<std::vector<std::string>> perAction(1);
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].rfind("unit ", 0) == 0) {
            i += kControlCount;
            perAction.emplace_back();
        } else {
            perAction.back().push_back(events[i]);
        }
    }
    return perAction;
}

bool isProgramError(const std::string& event, const std::map<std::string, std::string>& fields)
{
    static const std::set<std::string> faults = {"error Invalid floating point operation.",
                                                 "error Floating point division by zero.",
                                                 "error Floating point overflow."};
    if (faults.count(event))
        return true;
    for (const auto& [name, text] : fields)
        if (event == "error '" + text + "' is not a valid floating point value." ||
            event == "error '" + text + "' is not a valid integer value.")
            return true;
    return false;
}

int pixelColumn(const std::string& event)
{
    return std::stoi(event.substr(6, event.find(' ', 6) - 6));
}

// The red dots of one "ok": at most two per column offset, so at most two per
// pixel column (four where an odd width rounds two offsets into one column),
// and no more columns than the full sweep or the surface allow.
void expectBoundedCurve(const std::vector<std::string>& events, std::int32_t width)
{
    std::map<int, int> dotsPerColumn;
    std::size_t dots = 0;
    for (const std::string& event : events) {
        if (event.rfind("pixel ", 0) != 0 || event.find(" red") == std::string::npos)
            continue;
        ++dots;
        ++dotsPerColumn[pixelColumn(event)];
    }
    const int perColumn = width % 2 == 0 ? 2 : 4;
    for (const auto& [column, count] : dotsPerColumn)
        EXPECT_LE(count, perColumn) << "column " << column;
    EXPECT_LE(dots, static_cast<std::size_t>(2 * (kWidestFullSweep + width + 3)));
}

void checkSession(const Session& session)
{
    const TraceRun run = runTrace(session.script);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    const auto perAction = eventsPerAction(run.events);
    for (std::size_t i = 0; i < perAction.size() && i < session.actions.size(); ++i) {
        const std::string& action = session.actions[i];
        const std::vector<std::string>& events = perAction[i];
        SCOPED_TRACE(action);
        for (const std::string& event : events) {
            if (event.rfind("error ", 0) == 0) {
                EXPECT_TRUE(isProgramError(event, session.fieldsAtAction[i])) << event;
            } else if (event.rfind("pixel ", 0) != 0) {
                EXPECT_TRUE(event.rfind("message ", 0) == 0 || event == "close") << event;
            }
        }
        const bool kindCommand = action.rfind("click N", 0) == 0 && action != "click N3" &&
                                 action != "click N19" && action != "click N6";
        if (kindCommand) {
            EXPECT_TRUE(events.empty()) << "a kind command drew or said something";
        }
        if (action == "click Button1") {
            expectBoundedCurve(events, session.width);
        }
        if (action == "click N3") {
            EXPECT_EQ(events.size(), kAxesPixels);
        }
    }
    if (session.closes) {
        EXPECT_EQ(run.events.back(), "close") << "printed after the window closed";
    }
}

TEST(RandomSessions, EndCleanlyAndDrawWithinBounds)
{
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        checkSession(randomSession(seed));
        if (HasFatalFailure())
            return;
    }
}

// Until a kind is chosen or the axes are drawn, "ok" draws nothing.
TEST(RandomSessions, NothingIsDrawnWithoutAKindOrAxes)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SessionGenerator generate(seed);
        std::string script = "size " + std::to_string(generate.pick(1200)) + " 700\n";
        for (const ControlId field : kCoefficientFields)
            script += "set " + std::string(controlName(field)) + " " + generate.coefficient() + "\nclick Button1\n";
        EXPECT_TRUE(runTrace(script).events.empty()) << script;
    }
}

}  // namespace
}  // namespace kurvix::testing
