// SPDX-License-Identifier: MIT
// The drawing's record, undo and redo. Every command that changes the picture
// or the state is recorded, whatever state it is run in. In the core: undo at every depth gives
// the moment before each command and redo the moment after, with a checkpoint
// after every command and with none. Through kurvix-trace: the record it
// prints replays to the same pixels and state, and its undo and redo actions.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <variant>
#include <string>
#include <vector>

#include "adversarial_drawings.h"
#include "drawing/coefficient_step.h"
#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "input/control_layout.h"
#include "picture_host.h"
#include "trace_harness.h"

namespace kurvix::testing {
namespace {

// Everything undo must put back: the pixels of the client area (and a margin
// a resize may uncover), the panel and the unit length.
struct Moment {
    std::vector<Argb> pixels;
    std::vector<std::string> controls;
    std::int32_t unitLength;
    bool operator==(const Moment&) const = default;
};

constexpr std::int32_t kLookedAt = 900;

Moment momentOf(Drawing& drawing, PictureHost& host)
{
    Moment moment{{}, {}, drawing.core().unitLength()};
    moment.pixels.reserve(std::size_t{kLookedAt} * kLookedAt);
    for (std::int32_t y = 0; y < kLookedAt; ++y)
        for (std::int32_t x = 0; x < kLookedAt; ++x)
            moment.pixels.push_back(host.picture().pixel(x, y));
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        const Panel& panel = drawing.core().panel();
        moment.controls.push_back(std::string(controlName(id)) + (panel.visible(id) ? " shown " : " hidden ") +
                                  panel.text(id));
    }
    return moment;
}

// A user's step: the fields typed or the window resized, then one click.
struct UserStep {
    const char* what;
    std::function<void(Drawing&, PictureHost&)> prepare;
    const char* click;
};

std::function<void(Drawing&, PictureHost&)> typed(std::vector<std::pair<ControlId, const char*>> texts)
{
    return [texts](Drawing& drawing, PictureHost&) {
        for (const auto& [field, text] : texts)
            drawing.core().panel().setText(field, text);
    };
}

std::function<void(Drawing&, PictureHost&)> resized(std::int32_t width, std::int32_t height)
{
    return [width, height](Drawing&, PictureHost& host) { host.picture().setClientSize({width, height}); };
}

const auto kNothing = [](Drawing&, PictureHost&) {};

using enum ControlId;

// Every kind of command that changes the drawing or the state.
const std::vector<UserStep> kSteps = {
    {"axes", kNothing, "N3"},
    {"parabola selected", kNothing, "N7"},
    {"parabola", typed({{Edit1, "0.3"}, {Edit2, "-3"}, {Edit3, "2"}}), "Button1"},
    {"a field that is no number", typed({{Edit1, "abc"}}), "Button1"},
    {"sine", typed({{Edit1, "3"}, {Edit2, "1"}, {Edit3, "0"}, {Edit4, "1"}}), "sin1"},
    {"sine plotted", kNothing, "Button1"},
    {"blank canvas", kNothing, "N5"},
    {"line on a smaller client area", resized(500, 400), "N4"},
    {"line plotted", typed({{Edit1, "1"}, {Edit2, "2"}}), "Button1"},
    {"panel hidden", resized(633, 640), "Button2"},
    {"line across the panel's place", typed({{Edit1, "-1"}, {Edit2, "-9"}}), "Button1"},
    {"panel shown", kNothing, "Button3"},
    {"unit-length setting", kNothing, "N19"},
    {"unit length 7 applied", typed({{Edit1, "7"}}), "Button1"},
    {"cubic at the new unit", typed({{Edit1, "0.4"}, {Edit2, "-0.1"}, {Edit3, "-0.2"}, {Edit4, "-1.5"}}), "N13"},
    {"cubic plotted", kNothing, "Button1"},
};

class UndoRedo : public ::testing::TestWithParam<std::chrono::milliseconds> {};

TEST_P(UndoRedo, GivesTheMomentBeforeAndAfterEveryCommand)
{
    PictureHost host;
    Drawing drawing(host, '.', GetParam());
    coverWithControls(host.picture(), drawing.core().panel());
    drawing.core().FormShow();

    std::vector<Moment> before;
    std::vector<Moment> after;
    for (const UserStep& step : kSteps) {
        step.prepare(drawing, host);
        before.push_back(momentOf(drawing, host));
        drawing.core().click(step.click);
        after.push_back(momentOf(drawing, host));
    }
    const std::size_t boxesShown = host.boxes.size();

    for (std::size_t i = kSteps.size(); i-- > 0;) {
        SCOPED_TRACE(std::string("undo ") + kSteps[i].what);
        ASSERT_TRUE(drawing.canUndo());
        drawing.undo();
        EXPECT_TRUE(momentOf(drawing, host) == before[i]);
    }
    EXPECT_FALSE(drawing.canUndo());
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        SCOPED_TRACE(std::string("redo ") + kSteps[i].what);
        ASSERT_TRUE(drawing.canRedo());
        drawing.redo();
        EXPECT_TRUE(momentOf(drawing, host) == after[i]);
    }
    EXPECT_FALSE(drawing.canRedo());
    // The error and the setting's message were shown when the commands ran, not again.
    EXPECT_EQ(host.boxes.size(), boxesShown);
    EXPECT_EQ(boxesShown, 2U);
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, UndoRedo,
                         ::testing::Values(std::chrono::milliseconds(0), std::chrono::milliseconds(1'000'000)),
                         [](const auto& spacing) { return spacing.param.count() == 0 ? "AfterEveryCommand" : "None"; });

TEST(UndoRedo, TheDemonstrationCountsAsItsCommands)
{
    PictureHost host;
    Drawing drawing(host, '.', std::chrono::milliseconds(0));
    coverWithControls(host.picture(), drawing.core().panel());
    drawing.core().FormShow();
    const Moment start = momentOf(drawing, host);
    drawing.core().click("N20");
    const Moment end = momentOf(drawing, host);
    int undone = 0;
    for (; drawing.canUndo(); ++undone)
        drawing.undo();
    // N3, then five kinds and their "ok", N19 and "ok", two more and theirs, N19 and "ok".
    EXPECT_EQ(undone, 1 + 5 * 2 + 2 + 2 * 2 + 2);
    EXPECT_TRUE(momentOf(drawing, host) == start);
    while (drawing.canRedo())
        drawing.redo();
    // The moment after its last command: the tour empties the fields after it.
    const Moment redone = momentOf(drawing, host);
    EXPECT_TRUE(redone.pixels == end.pixels);
    EXPECT_EQ(redone.unitLength, end.unitLength);
    EXPECT_EQ(redone.controls[0], end.controls[0]);
    EXPECT_EQ(redone.controls[1], end.controls[1]);
}

TEST(UndoRedo, ANewCommandEndsWhatCouldBeRedone)
{
    PictureHost host;
    Drawing drawing(host, '.');
    drawing.core().FormShow();
    drawing.core().click("N3");
    drawing.core().click("N5");
    drawing.undo();
    EXPECT_TRUE(drawing.canRedo());
    drawing.core().click("N7");
    EXPECT_FALSE(drawing.canRedo());
    std::vector<std::string> lines;
    for (const DrawingAction& action : drawing.actions())
        lines.push_back(action.line());
    EXPECT_EQ(lines, (std::vector<std::string>{"decimal-separator .", "click N3", "click N7"}));
}

// Checkpoints on a picture that every command redraws wholly would each
// hold a copy of it: the old ones go, and undo reaches back past them.
TEST(UndoRedo, DropsOldCheckpointsAndStillUndoesToTheStart)
{
    PictureHost host;
    Drawing drawing(host, '.', std::chrono::milliseconds(0));
    coverWithControls(host.picture(), drawing.core().panel());
    drawing.core().FormShow();
    const Moment start = momentOf(drawing, host);
    for (int i = 0; i < 20; ++i) {
        drawing.core().click("N5");
        drawing.core().click("N3");
    }
    const Moment last = momentOf(drawing, host);
    EXPECT_EQ(drawing.checkpointCount(), 3U);  // the start and the last two
    while (drawing.canUndo())
        drawing.undo();
    EXPECT_TRUE(momentOf(drawing, host) == start);
    while (drawing.canRedo())
        drawing.redo();
    EXPECT_TRUE(momentOf(drawing, host) == last);
}

// A drawing as a file would hold it.
std::vector<DrawingAction> actionsOf(const std::string& text)
{
    auto read = readDrawing(text);
    EXPECT_TRUE(std::holds_alternative<std::vector<DrawingAction>>(read));
    return std::get<std::vector<DrawingAction>>(std::move(read));
}

// A window with the axes drawn and a parabola selected.
struct Budgeted : ::testing::Test {
    explicit Budgeted(TileAllocator& allocator = Picture::defaultAllocator()) : host(allocator) {}
    PictureHost host;
    Drawing drawing{host, '.'};

    void SetUp() override
    {
        coverWithControls(host.picture(), drawing.core().panel());
        drawing.core().FormShow();
        drawing.core().click("N3");
        drawing.core().click("N7");
    }
};

using ReplayBudget = Budgeted;

// Files within the limits that would swamp the window: refused whole, at the
// command that passed the budget, the drawing as it was and still undoable.
TEST_F(ReplayBudget, RefusesADrawingThatPassesItAndKeepsTheOldOne)
{
    // The first blanking makes the tiles, the later ones only fill them.
    PictureHost measured;
    Drawing measuring(measured, '.');
    coverWithControls(measured.picture(), measuring.core().panel());
    measuring.core().FormShow();
    measuring.core().click("N5");
    const std::uint64_t first = measured.picture().work();
    measuring.core().click("N5");
    const std::uint64_t later = measured.picture().work() - first;
    const auto blanksWithin = static_cast<int>(1 + (Drawing::kReplayWorkBudget - first) / later);
    struct Case {
        const char* what;
        std::string text;
        std::optional<ReplayRefusal> refusal;
    } const cases[] = {
        {"changing sizes with the axes", changingSizesDrawing(2000), ReplayRefusal{272, ReplayFailure::TooManyTiles}},
        {"blanking just within the budget", repeatedDrawing("", "click N5", blanksWithin), std::nullopt},
        {"blanking past the budget", repeatedDrawing("", "click N5", blanksWithin + 1),
         ReplayRefusal{static_cast<std::size_t>(blanksWithin) + 1, ReplayFailure::TooMuchWork}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Moment before = momentOf(drawing, host);
        const std::size_t checkpoints = drawing.checkpointCount();
        const std::size_t checkpointTiles = drawing.checkpointTiles();
        const auto replaced = drawing.replaceWith(actionsOf(test.text));
        if (!test.refusal) {
            EXPECT_TRUE(std::holds_alternative<PixelSize>(replaced));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ReplayRefusal>(replaced));
        const ReplayRefusal refusal = std::get<ReplayRefusal>(replaced);
        EXPECT_EQ(refusal.failure, test.refusal->failure);
        EXPECT_EQ(refusal.command, test.refusal->command);
        EXPECT_LE(host.picture().tileCount(), Picture::kMostTiles);
        EXPECT_TRUE(momentOf(drawing, host) == before);
        EXPECT_EQ(drawing.checkpointCount(), checkpoints);
        EXPECT_EQ(drawing.checkpointTiles(), checkpointTiles);
        ASSERT_TRUE(drawing.canUndo());
        EXPECT_EQ(drawing.undo(), std::nullopt);
        EXPECT_EQ(drawing.redo(), std::nullopt);
        EXPECT_TRUE(momentOf(drawing, host) == before);
    }
}

// The largest client areas with the axes and every kind of curve open, and so
// does a file of the most commands a file may hold.
TEST_F(ReplayBudget, FilesAtTheLimitsOpen)
{
    std::string everyKind = "click N3\nset Edit1 0.5\nset Edit2 -2\nset Edit3 1\nset Edit4 3\n";
    for (const char* kind : {"N4", "N7", "N8", "sin1", "cos1", "tan1", "N13", "N14", "N15", "N17", "N18"})
        everyKind += std::string("click ") + kind + "\nclick Button1\n";
    const std::string mostCommands = repeatedDrawing("", "click N7", static_cast<int>(kMostDrawingCommands));
    struct Case {
        const char* what;
        std::string text;
        PixelSize ending;
    } const cases[] = {
        {"largest sides", drawingHeader() + "\nsize 65535 65535\n" + everyKind, {65535, 65535}},
        {"widest", drawingHeader() + "\nsize 65535 640\n" + everyKind, {65535, 640}},
        {"tallest", drawingHeader() + "\nsize 633 65535\n" + everyKind, {633, 65535}},
        {"most commands", mostCommands, kStartingClientSize},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto replaced = drawing.replaceWith(actionsOf(test.text));
        ASSERT_TRUE(std::holds_alternative<PixelSize>(replaced));
        EXPECT_EQ(std::get<PixelSize>(replaced), test.ending);
        EXPECT_LE(drawing.checkpointCount(), Drawing::kMostCheckpoints);
    }
}

// Commands that change the panel but no tile keep checkpoints that hold no
// memory of their own: only their number bounds them, and undo still reaches
// the start through the gaps.
TEST(UndoRedo, ManyCheckpointsAreBoundedInNumber)
{
    PictureHost host;
    Drawing drawing(host, '.', std::chrono::milliseconds(0));
    coverWithControls(host.picture(), drawing.core().panel());
    drawing.core().FormShow();
    const Moment start = momentOf(drawing, host);
    for (int i = 0; i < 100; ++i)
        drawing.core().click(i % 2 == 0 ? "N7" : "N8");
    EXPECT_EQ(drawing.checkpointTiles(), 0U);
    EXPECT_LE(drawing.checkpointCount(), Drawing::kMostCheckpoints);
    while (drawing.canUndo())
        drawing.undo();
    EXPECT_TRUE(momentOf(drawing, host) == start);
}

// The tiles the checkpoints alone hold follow each checkpoint kept and each
// one dropped, by undo's branch being cut or by a new command.
TEST(UndoRedo, CountsTheTilesCheckpointsAloneHold)
{
    PictureHost host;
    Drawing drawing(host, '.', std::chrono::milliseconds(0));
    coverWithControls(host.picture(), drawing.core().panel());
    drawing.core().FormShow();
    drawing.core().click("N3");
    const std::size_t axes = host.picture().tileCount();
    EXPECT_EQ(drawing.checkpointTiles(), 0U);  // the last checkpoint shares them all
    drawing.core().click("N5");
    const std::size_t blank = host.picture().tileCount();
    EXPECT_EQ(drawing.checkpointTiles(), axes);  // the blanking wrote over every one
    drawing.undo();
    EXPECT_EQ(drawing.checkpointTiles(), blank);  // kept for redo
    drawing.core().click("N3");                   // cuts the blanking's checkpoint
    EXPECT_EQ(drawing.checkpointTiles(), axes);   // the axes drawn over themselves
}

// Gives `allowed` tiles, then runs out of memory.
class RunningShort final : public TileAllocator {
public:
    std::unique_ptr<Argb[]> allocate(std::size_t count) override
    {
        if (allowed-- <= 0)
            throw std::bad_alloc();
        return TileAllocator::allocate(count);
    }
    int allowed = 1'000'000;
};

struct ShortOfMemory : Budgeted {
    static RunningShort& allocator()
    {
        static RunningShort shared;
        return shared;
    }
    ShortOfMemory() : Budgeted(allocator()) { allocator().allowed = 1'000'000; }
};

// Memory running short while opening, undoing or redoing leaves the drawing as
// it was, and usable once memory is back.
TEST_F(ShortOfMemory, OpeningUndoAndRedoKeepTheDrawing)
{
    drawing.core().click("N5");
    drawing.core().click("N3");
    const Moment before = momentOf(drawing, host);
    allocator().allowed = 3;
    const auto replaced = drawing.replaceWith(actionsOf(repeatedDrawing("", "click N3", 2)));
    ASSERT_TRUE(std::holds_alternative<ReplayRefusal>(replaced));
    EXPECT_EQ(std::get<ReplayRefusal>(replaced), (ReplayRefusal{1, ReplayFailure::OutOfMemory}));
    EXPECT_TRUE(momentOf(drawing, host) == before);
    // Redo replays the axes on tiles the checkpoint shares: each needs a copy.
    allocator().allowed = 1'000'000;
    ASSERT_EQ(drawing.undo(), std::nullopt);
    const Moment undone = momentOf(drawing, host);
    allocator().allowed = 0;
    EXPECT_EQ(drawing.redo(), ReplayFailure::OutOfMemory);
    EXPECT_TRUE(momentOf(drawing, host) == undone);
    allocator().allowed = 1'000'000;
    EXPECT_EQ(drawing.redo(), std::nullopt);
    EXPECT_TRUE(momentOf(drawing, host) == before);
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
            PictureHost host;
            Drawing drawing(host, '.');
            coverWithControls(host.picture(), drawing.core().panel());
            drawing.core().FormShow();
            for (const auto& [field, text] : start.typed)
                drawing.core().panel().setText(field, text);
            for (const char* click : start.clicks)
                drawing.core().click(click);
            stepCoefficient(drawing, ControlId::Edit1, units);
            stepCoefficient(drawing, ControlId::Edit1, units);

            PictureHost replayedHost;
            Drawing replayed(replayedHost, '.');
            coverWithControls(replayedHost.picture(), replayed.core().panel());
            replayed.core().FormShow();
            replayed.replaceWith(drawing.actions());
            EXPECT_TRUE(momentOf(replayed, replayedHost) == momentOf(drawing, host));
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
    PictureHost host;
    Drawing drawing(host, '.');
    drawing.core().FormShow();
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
    PictureHost host;
    Drawing drawing(host, '.');
    drawing.core().FormShow();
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
    PictureHost host;
    Drawing drawing(host, ',');
    drawing.core().FormShow();
    drawing.core().click("N11");  // help: not a drawing command
    drawing.core().panel().setText(Edit1, "0,5");
    drawing.core().click("N4");
    drawing.core().click("Button1");
    host.picture().setClientSize({300, 200});
    drawing.core().panel().setText(Edit2, "-1");
    drawing.core().click("N19");  // sets Edit1 to the unit length itself
    drawing.core().panel().setText(Edit3, "x");
    std::vector<std::string> lines;
    for (const DrawingAction& action : drawing.actions())
        lines.push_back(action.line());
    EXPECT_EQ(lines, (std::vector<std::string>{"decimal-separator ,", "set Edit1 0,5", "click N4", "click Button1",
                                               "size 300 200", "set Edit2 -1", "click N19", "set Edit3 x"}));
}

std::vector<std::string> recordOf(const Drawing& drawing)
{
    std::vector<std::string> lines;
    for (const DrawingAction& action : drawing.actions())
        lines.push_back(action.line());
    return lines;
}

// A drawing on the starting client area with the axes drawn and `kind`
// selected, its fields holding `texts`.
struct StepSession {
    PictureHost host;
    Drawing drawing{host, '.'};

    StepSession(const char* kind, std::vector<std::pair<ControlId, const char*>> texts)
    {
        coverWithControls(host.picture(), drawing.core().panel());
        drawing.core().FormShow();
        drawing.core().click("N3");
        drawing.core().click(kind);
        typed(std::move(texts))(drawing, host);
    }
    Moment moment() { return momentOf(drawing, host); }
    std::optional<std::string> step(ControlId field, int units) { return stepCoefficient(drawing, field, units); }
};

TEST(CoefficientStep, ReplacesTheLastPlotAndIsOneCommand)
{
    StepSession stepped("N7", {{Edit1, "1.0"}, {Edit2, "0"}, {Edit3, "0"}});
    const Moment axes = stepped.moment();
    stepped.drawing.core().click("Button1");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stepped.step(Edit1, 1), std::nullopt);
    EXPECT_EQ(stepped.drawing.core().panel().text(Edit1), "1.5");

    StepSession typedOnce("N7", {{Edit1, "1.5"}, {Edit2, "0"}, {Edit3, "0"}});
    typedOnce.drawing.core().click("Button1");
    const Moment plottedOnce = typedOnce.moment();
    EXPECT_TRUE(stepped.moment() == plottedOnce);
    EXPECT_EQ(recordOf(stepped.drawing), recordOf(typedOnce.drawing));

    stepped.drawing.undo();
    EXPECT_TRUE(stepped.moment().pixels == axes.pixels);
    EXPECT_EQ(stepped.drawing.core().panel().text(Edit1), "1.5");  // the text the plot read, as after any undo
    stepped.drawing.redo();
    EXPECT_TRUE(stepped.moment() == plottedOnce);
}

TEST(CoefficientStep, PlotsAsOkWhenTheLastCommandIsNoPlotOfTheKind)
{
    StepSession stepped("N7", {{Edit1, "0.25"}, {Edit2, "0"}, {Edit3, "0"}});
    // The line's plot is the last command: the parabola chosen after it is not replaced.
    stepped.drawing.core().click("N4");
    stepped.drawing.core().panel().setText(Edit2, "3");
    stepped.drawing.core().click("Button1");
    stepped.drawing.core().click("N7");
    EXPECT_EQ(stepped.step(Edit1, -10), std::nullopt);
    EXPECT_EQ(stepped.step(Edit1, 1), std::nullopt);

    StepSession typedOnce("N7", {{Edit1, "0.25"}, {Edit2, "0"}, {Edit3, "0"}});
    typedOnce.drawing.core().click("N4");
    typedOnce.drawing.core().panel().setText(Edit2, "3");
    typedOnce.drawing.core().click("Button1");
    typedOnce.drawing.core().click("N7");
    typedOnce.drawing.core().panel().setText(Edit1, "0.16");
    typedOnce.drawing.core().click("Button1");
    EXPECT_TRUE(stepped.moment() == typedOnce.moment());
    EXPECT_EQ(recordOf(stepped.drawing), recordOf(typedOnce.drawing));
}

// y = b^(cx) with b = 10: c = 2 overflows the rows part-way along the curve.
TEST(CoefficientStep, AValueTheKindRefusesLeavesThePictureAndTheRecord)
{
    for (const bool plottedBefore : {true, false}) {
        SCOPED_TRACE(plottedBefore ? "replacing a plot" : "as ok");
        StepSession stepped("N17", {{Edit1, "1"}, {Edit2, "10"}, {Edit3, "1"}, {Edit4, "0"}});
        const Moment axes = stepped.moment();
        if (plottedBefore)
            stepped.drawing.core().click("Button1");
        const Moment before = stepped.moment();
        const std::vector<std::string> record = recordOf(stepped.drawing);
        EXPECT_EQ(stepped.step(Edit3, 1), "Invalid floating point operation.");
        EXPECT_TRUE(stepped.moment().pixels == before.pixels);
        // No command more: the refused text only stands at the end, as typed text does.
        std::vector<std::string> expected = record;
        if (plottedBefore)
            expected.push_back("set Edit3 2");
        else
            std::ranges::replace(expected, std::string("set Edit3 1"), std::string("set Edit3 2"));
        EXPECT_EQ(recordOf(stepped.drawing), expected);
        // Back to c = 1: one plot however it came, undone in one step.
        EXPECT_EQ(stepped.step(Edit3, -1), std::nullopt);
        stepped.drawing.undo();
        EXPECT_TRUE(stepped.moment().pixels == axes.pixels);
    }
}

TEST(CoefficientStep, RefusesATextThatIsNoNumberAndOnlyStepsTheUnitLengthForm)
{
    StepSession stepped("N4", {{Edit1, "abc"}, {Edit2, "1"}});
    const Moment before = stepped.moment();
    EXPECT_EQ(stepped.step(Edit1, 1), "'abc' is not a valid floating point value.");
    EXPECT_TRUE(stepped.moment() == before);

    stepped.drawing.core().click("N19");
    const std::vector<std::string> record = recordOf(stepped.drawing);
    EXPECT_EQ(stepped.step(Edit1, 10), std::nullopt);
    EXPECT_EQ(stepped.drawing.core().panel().text(Edit1), "30");
    EXPECT_EQ(stepped.drawing.core().unitLength(), 20);
    std::vector<std::string> expected = record;
    expected.push_back("set Edit1 30");
    EXPECT_EQ(recordOf(stepped.drawing), expected);
}

// The separator is the one the drawing's commands read the fields with, not
// the process's locale: a drawing opened with a comma steps "1,0" to "1,1".
TEST(CoefficientStep, ReadsAndWritesTheSeparatorTheCommandsUse)
{
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(std::string(1, separator));
        PictureHost host;
        Drawing drawing(host, separator);
        drawing.core().FormShow();
        drawing.core().click("N7");
        typed({{Edit1, "1,0"}, {Edit2, "0"}, {Edit3, "0"}})(drawing, host);
        const std::optional<std::string> error = stepCoefficient(drawing, Edit1, 1);
        if (separator == ',') {
            EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(drawing.core().panel().text(Edit1), "1,1");
            EXPECT_TRUE(drawing.lastCommandPlotsSelectedKind());
        } else {
            EXPECT_EQ(error, "'1,0' is not a valid floating point value.");
            EXPECT_EQ(drawing.core().panel().text(Edit1), "1,0");
        }
    }
}

TEST(CoefficientStep, ReplacesTheLastPlotOfAnOpenedDrawing)
{
    StepSession stepped("N4", {});
    stepped.drawing.replaceWith({DrawingAction::click("N4"), DrawingAction::set(Edit1, "1"),
                                 DrawingAction::set(Edit2, "0"), DrawingAction::click("Button1")});
    EXPECT_EQ(stepped.step(Edit2, 1), std::nullopt);
    EXPECT_EQ(recordOf(stepped.drawing),
              (std::vector<std::string>{"decimal-separator .", "click N4", "set Edit1 1", "set Edit2 1", "click Button1"}));
}

// The lines a `record` action printed, as a script.
std::string recordedScript(const TraceRun& run)
{
    std::string script;
    for (const std::string& line : run.eventsStartingWith("record "))
        script += line.substr(7) + "\n";
    return script;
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

TEST(Runner, UndoesAndRedoesSilently)
{
    const std::string session = "click N3\nclick N7\nset Edit1 1\nset Edit2 0\nset Edit3 0\nclick Button1\n";
    const TraceRun run = runTrace(session + "undo\nstate\nrecord\nredo\nstate\nrecord\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    const TraceRun plain = runTrace(session + "state\n");
    EXPECT_EQ(run.eventsStartingWith("pixel "), plain.eventsStartingWith("pixel "));
    const std::vector<std::string> controls = run.eventsStartingWith("control ");
    const std::vector<std::string> shown = plain.eventsStartingWith("control ");
    // The fields as "ok" read them, before and after.
    EXPECT_EQ(std::vector<std::string>(controls.begin(), controls.begin() + kControlCount), shown);
    EXPECT_EQ(std::vector<std::string>(controls.begin() + kControlCount, controls.end()), shown);
    EXPECT_EQ(run.eventsStartingWith("record "),
              (std::vector<std::string>{"record # Kurvix drawing, version 1", "record decimal-separator .",
                                        "record click N3", "record click N7", "record set Edit1 1",
                                        "record set Edit2 0", "record set Edit3 0",
                                        "record # Kurvix drawing, version 1", "record decimal-separator .",
                                        "record click N3", "record click N7", "record set Edit1 1",
                                        "record set Edit2 0", "record set Edit3 0", "record click Button1"}));
}

TEST(Runner, StepsAFieldAsItsKeysDo)
{
    const std::string session = "click N7\nset Edit1 1.0\nset Edit2 0\nset Edit3 0\nclick Button1\n";
    const TraceRun stepped = runTrace(session + "step Edit1 5\nstep Edit1 -10\nstate\nrecord\n");
    ASSERT_EQ(stepped.exitStatus, 0) << stepped.diagnostics;
    const std::vector<std::string> controls = stepped.eventsStartingWith("control Edit1");
    EXPECT_EQ(controls, std::vector<std::string>{"control Edit1 visible \"0.5\""});
    const std::vector<std::string> record = stepped.eventsStartingWith("record set Edit1");
    EXPECT_EQ(record, std::vector<std::string>{"record set Edit1 0.5"});
    // After a decimal-separator line the step reads and writes that one.
    const TraceRun comma = runTrace("decimal-separator ,\n" + session + "set Edit1 1,0\nstep Edit1 1\nstate\n");
    ASSERT_EQ(comma.exitStatus, 0) << comma.diagnostics;
    EXPECT_EQ(comma.eventsStartingWith("control Edit1"), std::vector<std::string>{"control Edit1 visible \"1,1\""});
    for (const char* script : {"step Edit5 1\n", "step Edit1\n", "step Edit1 x\n", "step Edit1 1.5\n"}) {
        SCOPED_TRACE(script);
        const TraceRun run = runTrace(script);
        EXPECT_EQ(run.exitStatus, 2);
    }
}

TEST(Runner, ReportsUndoAndRedoWithNothingToTakeBack)
{
    for (const char* script : {"undo\n", "click N3\nredo\n", "click N3\nundo\nundo\n"}) {
        SCOPED_TRACE(script);
        const TraceRun run = runTrace(script);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.diagnostics.find(": nothing to "), std::string::npos) << run.diagnostics;
    }
}

}  // namespace
}  // namespace kurvix::testing
