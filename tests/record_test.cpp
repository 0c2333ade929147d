// SPDX-License-Identifier: MIT
// The drawing's record: every command that changes the picture or the state
// is recorded, whatever state it is run in; each holds the size, separator
// and fields it read where they differ from what the record had, and the
// record ends with what was typed since; its clean moment; and the record
// kurvix-trace prints replays to the same pixels and state.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/coefficient_step.h"
#include "drawing/drawing_action.h"
#include "drawing/drawing.h"
#include "drawing/record.h"
#include "drawing_session.h"
#include "input/control_layout.h"
#include "trace_harness.h"

namespace kurvix::testing {
namespace {

using enum ControlId;

struct DifferCase {
    const char* what;
    RecordedInputs recorded;
    RecordedInputs now;
    std::vector<std::string> lines;
};

const RecordedInputs kRecorded{{633, 640}, {"1", "2", "", ""}, ','};

// One function says what a command's inputs and the record's end hold, in
// the order a replay takes them: the size, the separator, then each field.
TEST(Record, InputsThatDifferFromWhatItHad)
{
    const DifferCase cases[] = {
        {"nothing differs", kRecorded, kRecorded, {}},
        {"the size", kRecorded, {{300, 200}, {"1", "2", "", ""}, ','}, {"size 300 200"}},
        {"the separator, named for the first time", {{633, 640}, {"1", "2", "", ""}, std::nullopt}, kRecorded,
         {"decimal-separator ,"}},
        {"fields emptied and typed, a text with a line break",
         kRecorded,
         {{633, 640}, {"", "2", "3", "a\nb"}, ','},
         {"set Edit1 ", "set Edit3 3", "set-escaped Edit4 a\\x0ab"}},
        {"everything, in a replay's order",
         kRecorded,
         {{1, 2}, {"5", "2", "", "-1"}, '.'},
         {"size 1 2", "decimal-separator .", "set Edit1 5", "set Edit4 -1"}},
    };
    for (const DifferCase& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<std::string> lines;
        for (const DrawingAction& action : inputsThatDiffer(test.recorded, test.now))
            lines.push_back(action.line());
        EXPECT_EQ(lines, test.lines);
    }
}

// A surface that counts the pixels set on it.
class CountingSurface final : public Surface {
public:
    std::int32_t clientWidth() const override { return kStartingClientSize.width; }
    std::int32_t clientHeight() const override { return kStartingClientSize.height; }
    void setPixel(std::int32_t, std::int32_t, Color) override { ++pixelsSet; }

    std::size_t pixelsSet = 0;
};

// A window whose boxes answer at once.
class QuietHost final : public FormHost {
public:
    CountingSurface& surface() override { return surface_; }
    void showMessage(std::string_view) override {}
    void showError(std::string_view) override {}
    void pause(int) override {}
    void closeWindow() override {}

private:
    CountingSurface surface_;
};

// What a command may change that the record must bring back. The fields'
// texts are left out: the record keeps them as what each recorded command
// read, and as they stand at its end.
struct Observed {
    std::size_t pixelsSet;
    std::vector<std::string> controls;
    std::int32_t unitLength;
    bool operator==(const Observed&) const = default;
};

Observed observe(const FormCore& core, const CountingSurface& surface)
{
    Observed observed{surface.pixelsSet, {}, core.unitLength()};
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        const Panel& panel = core.panel();
        observed.controls.push_back(std::string(panel.visible(id) ? "shown " : "hidden ") +
                                    (isCoefficientField(id) ? "" : panel.text(id)));
    }
    return observed;
}

// Follows the commands one click runs, nested ones included, and notes any
// change made while no recorded command was running: that change would be
// missing from a replay.
class UnrecordedChanges final : public CommandListener {
public:
    UnrecordedChanges(const FormCore& core, const CountingSurface& surface)
        : core_(core), surface_(surface), last_(observe(core, surface))
    {
    }

    void commandStarting(std::string_view name) override
    {
        if (isDrawingCommand(name) && recordedRunning_++ == 0)
            noteChangesSinceLast();
    }
    void commandEnded(std::string_view name) override
    {
        if (isDrawingCommand(name) && --recordedRunning_ == 0)
            last_ = observe(core_, surface_);
    }
    // After the click.
    bool found()
    {
        noteChangesSinceLast();
        return found_;
    }

private:
    void noteChangesSinceLast() { found_ = found_ || !(observe(core_, surface_) == last_); }

    const FormCore& core_;
    const CountingSurface& surface_;
    Observed last_;
    int recordedRunning_ = 0;
    bool found_ = false;
};

// Where each command is tried from, so that each can change something: "ok"
// plots only with a kind selected and applies a unit length only in the
// setting, and showing the panel needs it hidden.
struct StartingState {
    const char* what;
    std::vector<std::pair<ControlId, const char*>> typed;
    std::vector<const char*> clicks;
};

const std::vector<StartingState> kStartingStates = {
    {"at start", {}, {}},
    {"a line typed in", {{ControlId::Edit1, "1"}, {ControlId::Edit2, "-3"}}, {"N3", "N4"}},
    {"the panel hidden", {}, {"Button2"}},
    {"in the unit-length setting", {}, {"N19"}},
};

std::vector<std::string_view> everyClickable()
{
    std::vector<std::string_view> names;
    for (const MenuEntry& entry : kMainMenu)
        names.push_back(entry.name);
    for (const ButtonEntry& button : kButtons)
        names.push_back(button.name);
    return names;
}

// A command left out of the record builds and runs, and undoing the next
// command silently brings back a picture without it.
TEST(Record, HoldsEveryCommandThatChangesThePictureOrTheState)
{
    for (const StartingState& start : kStartingStates)
        for (const std::string_view name : everyClickable()) {
            SCOPED_TRACE(std::string(name) + " " + start.what);
            QuietHost host;
            FormCore core(host, '.');
            core.FormShow();
            for (const auto& [field, text] : start.typed)
                core.panel().setText(field, text);
            for (const char* click : start.clicks)
                core.click(click);
            UnrecordedChanges changes(core, host.surface());
            core.setCommandListener(&changes);
            core.click(name);
            EXPECT_FALSE(changes.found()) << name << " changes the picture or the state but is not recorded";
        }
}

// A step is no command of its own but "ok" run by the drawing, in place of
// the last plot or after it: whatever it changes, from every starting state
// and from a plot it replaces, the record replays to the same moment.
TEST(Record, HoldsWhatAStepChanged)
{
    std::vector<StartingState> starts = kStartingStates;
    starts.push_back({"after a plot of the line", {{ControlId::Edit1, "0.5"}, {ControlId::Edit2, "1"}}, {"N3", "N4", "Button1"}});
    for (const StartingState& start : starts)
        for (const int units : {1, -10}) {
            SCOPED_TRACE(std::string(start.what) + " by " + std::to_string(units));
            DrawingSession session;
            auto& [host, drawing] = session;
            session.type(start.typed);
            for (const char* click : start.clicks)
                drawing.core().click(click);
            stepCoefficient(drawing, ControlId::Edit1, units);
            stepCoefficient(drawing, ControlId::Edit1, units);

            DrawingSession replayed;
            replayed.drawing.replaceWith(drawing.actions());
            EXPECT_TRUE(replayed.moment() == session.moment());
        }
}

// Whether the drawing is at its last opened or saved moment, after each step
// of a session: a drawing command, undo, redo, saving (setClean), opening a
// drawing of two commands and forgetting the clean moment (resetClean).
struct CleanCase {
    const char* what;
    std::vector<std::string> steps;
    std::string cleanAfterEach;  // c clean, d with unsaved changes
};

const std::vector<CleanCase> kCleanCases = {
    {"a command, undone and redone", {"N3", "undo", "redo"}, "dcd"},
    {"help and About change nothing", {"N11", "N12"}, "cc"},
    {"undo and redo around the saved moment", {"N3", "N5", "save", "undo", "redo"}, "ddcdc"},
    {"a command after undoing past the saved moment", {"N3", "save", "undo", "N5", "undo", "redo"}, "dcdddd"},
    {"a command from the saved moment", {"N3", "save", "N5", "undo"}, "dcdc"},
    {"an opened drawing", {"open", "undo", "redo", "N3"}, "cdcd"},
    {"forgetting the clean moment", {"N3", "save", "reset", "undo", "redo"}, "dcddd"},
    // A step replaces the saved plot in place: the same number of commands,
    // another picture, so nothing it reaches is the saved moment.
    {"a step replacing the saved plot",
     {"N7", "set Edit1 1.0", "set Edit2 0", "set Edit3 0", "Button1", "save", "step Edit1 1", "undo", "redo",
      "step Edit1 -1"},
     "dddddcdddd"},
    {"a step replacing a plot made after saving",
     {"N7", "set Edit1 1", "set Edit2 0", "set Edit3 0", "save", "Button1", "step Edit1 1", "undo", "redo"},
     "ddddcddcd"},
    // y = b^(cx) with b = 10: c = 2 is refused, and nothing was replaced.
    {"a refused step after saving",
     {"N17", "set Edit1 1", "set Edit2 10", "set Edit3 1", "set Edit4 0", "Button1", "save", "step Edit3 1", "undo"},
     "ddddddccd"},
};

class CleanMoment : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanMoment, FollowsEveryStep)
{
    DrawingSession session;
    Drawing& drawing = session.drawing;
    ASSERT_TRUE(drawing.isClean());
    std::string clean;
    for (const std::string& step : GetParam().steps) {
        if (step == "undo")
            drawing.undo();
        else if (step == "redo")
            drawing.redo();
        else if (step == "save")
            drawing.setClean();
        else if (step == "reset")
            drawing.resetClean();
        else if (step == "open")
            drawing.replaceWith({DrawingAction::click("N3"), DrawingAction::click("N5")});
        else if (step.starts_with("set "))
            drawing.core().panel().setText(*controlByName(step.substr(4, 5)), step.substr(10));
        else if (step.starts_with("step "))
            stepCoefficient(drawing, *controlByName(step.substr(5, 5)), std::stoi(step.substr(11)));
        else
            drawing.core().click(step);
        clean += drawing.isClean() ? 'c' : 'd';
    }
    EXPECT_EQ(clean, GetParam().cleanAfterEach);
}

INSTANTIATE_TEST_SUITE_P(Sessions, CleanMoment, ::testing::ValuesIn(kCleanCases),
                         [](const auto& session) { return "Session" + std::to_string(session.index); });

// A host that notes, at each box, whether the drawing is clean now (c or d)
// and whether it was before the command under way.
class CleanAtBoxes final : public DrawingHost {
public:
    Picture& surface() override { return picture_; }
    Picture& picture() override { return picture_; }
    void showMessage(std::string_view) override
    {
        noted.insert(std::string{drawing->isClean() ? 'c' : 'd', drawing->wasCleanBeforeCommand() ? 'c' : 'd'});
    }
    void showError(std::string_view text) override { showMessage(text); }
    void pause(int) override {}
    void closeWindow() override {}

    Drawing* drawing = nullptr;
    std::set<std::string> noted;

private:
    Picture picture_;
};

// Closing during the demonstration abandons it: what it drew is no work to
// keep, what was drawn before it is.
TEST(CleanMoment, LeavesOutTheCommandUnderWay)
{
    for (const bool drawnBefore : {false, true}) {
        SCOPED_TRACE(drawnBefore ? "axes drawn before" : "nothing before");
        CleanAtBoxes host;
        Drawing drawing(host, '.');
        host.drawing = &drawing;
        drawing.core().FormShow();
        if (drawnBefore)
            drawing.core().click("N3");
        drawing.core().click("N20");
        EXPECT_EQ(host.noted, (drawnBefore ? std::set<std::string>{"dd"} : std::set<std::string>{"cc", "dc"}));
        EXPECT_FALSE(drawing.wasCleanBeforeCommand());
    }
}

TEST(Record, CommandActionsLeaveOutTheTextsTypedSince)
{
    DrawingSession session;
    Drawing& drawing = session.drawing;
    drawing.core().panel().setText(Edit1, "2");
    drawing.core().click("N3");
    drawing.core().panel().setText(Edit1, "5");
    std::vector<std::string> lines;
    for (const DrawingAction& action : drawing.commandActions())
        lines.push_back(action.line());
    EXPECT_EQ(lines, (std::vector<std::string>{"decimal-separator .", "set Edit1 2", "click N3"}));
    EXPECT_EQ(drawing.actions().back().line(), "set Edit1 5");
}

// The texts as typed, with the separator they were read with.
TEST(Record, HoldsTheSizeTheSeparatorAndTheFieldsEachCommandRead)
{
    DrawingSession session(',');
    auto& [host, drawing] = session;
    drawing.core().click("N11");  // help: not a drawing command
    drawing.core().panel().setText(Edit1, "0,5");
    drawing.core().click("N4");
    drawing.core().click("Button1");
    host.picture().setClientSize({300, 200});
    drawing.core().panel().setText(Edit2, "-1");
    drawing.core().click("N19");  // sets Edit1 to the unit length itself
    drawing.core().panel().setText(Edit3, "x");
    EXPECT_EQ(recordOf(drawing),
              (std::vector<std::string>{"decimal-separator ,", "set Edit1 0,5", "click N4", "click Button1",
                                        "size 300 200", "set Edit2 -1", "click N19", "set Edit3 x"}));
}

// The lines a `record` action printed, as a script.
std::string recordedScript(const TraceRun& run)
{
    std::string script;
    for (const std::string& line : run.eventsStartingWith("record "))
        script += line.substr(7) + "\n";
    return script;
}

// A step past the 1000 characters a field holds is an error like a refused
// value, and the record stays one the runner reads.
TEST(Record, AStepPastWhatAFieldHoldsLeavesARecordTheRunnerReads)
{
    const std::string longest = "9." + std::string(kLongestFieldText - 2, '9');
    const TraceRun stepped =
        runTrace("click N4\nset Edit1 1\nset Edit2 0\nclick Button1\nset Edit1 " + longest + "\nstep Edit1 1\nrecord\n");
    ASSERT_EQ(stepped.exitStatus, 0) << stepped.diagnostics;
    EXPECT_EQ(stepped.eventsStartingWith("error "), std::vector<std::string>{"error 输入框的文字最多 1000 个字符"});
    const TraceRun replayed = runTrace(recordedScript(stepped));
    EXPECT_EQ(replayed.exitStatus, 0) << replayed.diagnostics;
}

TEST(Record, ReplaysInTheRunnerToTheSamePixelsAndState)
{
    const char* const sessions[] = {
        "click N20\n",
        "click N3\nclick N7\nset Edit1 0.3\nset Edit2 -3\nset Edit3 2\nclick Button1\nsize 401 300\nclick Button2\n"
        "click N8\nset Edit1 -16\nset Edit2 25\nclick Button1\nclick N11\nset Edit4 left over\n",
        "click N19\nset Edit1 10\nclick Button1\nclick N4\nset Edit1 1e400\nclick Button1\nset Edit1 1\n"
        "set Edit2 2\nclick Button1\nclick N5\nclick Button3\n",
    };
    for (const char* session : sessions) {
        SCOPED_TRACE(session);
        const TraceRun original = runTrace(std::string(session) + "state\nrecord\n");
        const TraceRun replayed = runTrace(recordedScript(original) + "state\n");
        ASSERT_EQ(replayed.exitStatus, 0) << replayed.diagnostics;
        EXPECT_TRUE(original.eventsStartingWith("pixel ") == replayed.eventsStartingWith("pixel "));
        EXPECT_EQ(original.eventsStartingWith("error "), replayed.eventsStartingWith("error "));
        EXPECT_EQ(original.eventsStartingWith("control "), replayed.eventsStartingWith("control "));
        EXPECT_EQ(original.eventsStartingWith("unit "), replayed.eventsStartingWith("unit "));
    }
}

}  // namespace
}  // namespace kurvix::testing
