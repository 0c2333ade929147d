// SPDX-License-Identifier: MIT
// Undo, redo and opening a drawing: undo at every depth gives the moment
// before each command and redo the moment after, with a checkpoint after every
// command and with none; the checkpoints bounded in number and in the tiles
// they alone hold; a drawing past the replay budget refused whole, and memory
// running short leaving the drawing as it was.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "adversarial_drawings.h"
#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "drawing_session.h"
#include "input/control_layout.h"

namespace kurvix::testing {
namespace {

// A user's step: the fields typed or the window resized, then one click.
struct UserStep {
    const char* what;
    std::function<void(DrawingSession&)> prepare;
    const char* click;
};

std::function<void(DrawingSession&)> typed(FieldTexts texts)
{
    return [texts](DrawingSession& session) { session.type(texts); };
}

std::function<void(DrawingSession&)> resized(std::int32_t width, std::int32_t height)
{
    return [width, height](DrawingSession& session) { session.host.picture().setClientSize({width, height}); };
}

const auto kNothing = [](DrawingSession&) {};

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
    DrawingSession session('.', GetParam());
    auto& [host, drawing] = session;

    std::vector<Moment> before;
    std::vector<Moment> after;
    for (const UserStep& step : kSteps) {
        step.prepare(session);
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
    DrawingSession session('.', std::chrono::milliseconds(0));
    auto& [host, drawing] = session;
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
    DrawingSession session;
    Drawing& drawing = session.drawing;
    drawing.core().click("N3");
    drawing.core().click("N5");
    drawing.undo();
    EXPECT_TRUE(drawing.canRedo());
    drawing.core().click("N7");
    EXPECT_FALSE(drawing.canRedo());
    EXPECT_EQ(recordOf(drawing), (std::vector<std::string>{"decimal-separator .", "click N3", "click N7"}));
}

// Checkpoints on a picture that every command redraws wholly would each
// hold a copy of it: the old ones go, and undo reaches back past them.
TEST(UndoRedo, DropsOldCheckpointsAndStillUndoesToTheStart)
{
    DrawingSession session('.', std::chrono::milliseconds(0));
    auto& [host, drawing] = session;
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
    explicit Budgeted(TileAllocator& allocator = Picture::defaultAllocator())
        : session('.', Drawing::kCheckpointSpacing, allocator)
    {
    }
    DrawingSession session;
    PictureHost& host = session.host;
    Drawing& drawing = session.drawing;

    void SetUp() override
    {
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
    DrawingSession measuring;
    const Picture& measured = measuring.host.picture();
    measuring.drawing.core().click("N5");
    const std::uint64_t first = measured.work();
    measuring.drawing.core().click("N5");
    const std::uint64_t later = measured.work() - first;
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
    DrawingSession session('.', std::chrono::milliseconds(0));
    auto& [host, drawing] = session;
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
    DrawingSession session('.', std::chrono::milliseconds(0));
    auto& [host, drawing] = session;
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

}  // namespace
}  // namespace kurvix::testing
