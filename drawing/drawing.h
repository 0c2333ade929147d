// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drawing/checkpoints.h"
#include "drawing/drawing_action.h"
#include "drawing/record.h"
#include "form/form_core.h"
#include "plot/picture.h"

namespace kurvix {

// Why a replay was given up; the drawing is then as it was before it.
enum class ReplayFailure {
    TooMuchWork,   // past Drawing::kReplayWorkBudget
    TooManyTiles,  // the picture met Picture::kMostTiles
    OutOfMemory,   // an allocation failed
};

struct ReplayRefusal {
    std::size_t command = 0;  // the command given up, counted from 1 among the clicks
    ReplayFailure failure = ReplayFailure::OutOfMemory;
    bool operator==(const ReplayRefusal&) const = default;
};

// A window host whose surface keeps a picture: undo and opening a drawing
// rewrite it.
class DrawingHost : public FormHost {
public:
    virtual Picture& picture() = 0;
};

// The window's core together with the record of its work: each command that
// changed the drawing or the state (isDrawingCommand), the demonstration's
// one by one, with the client size in force and the fields' texts it read.
// Replaying the record on a fresh core gives the same pixels, panel and unit
// length; that is how undo, redo and opening a drawing work. A replay draws
// straight into the picture and shows no box and makes no pause.
//
// Undo replays from the nearest checkpoint, a moment kept after every
// kCheckpointSpacing of the commands' own work, and no sooner than
// kCheckpointCostRatio times what keeping the last one took. A checkpoint shares the
// picture's tiles until they are drawn on again; while the tiles only the
// checkpoints hold come to more than a quarter of the picture (or
// kSmallestCheckpointBudgetTiles), the oldest checkpoints go, but never the
// start nor the last two, nor one whose going would leave more than
// kReplayWorkBudget of work to replay between its neighbours: undoing the
// last commands stays quick, and no undo of a session made by hand replays
// more than a drawing file may.
//
// Opening a drawing replays it under the same budget, counted as the
// picture's work (Picture::work), which is the same on every machine and
// weighed to bound the time: a drawing that passes it, or whose picture meets Picture::kMostTiles, is
// given up whole and the drawing stays as it was. So does an undo or a redo
// that runs out of memory.
class Drawing final : private CommandListener {
public:
    static constexpr std::chrono::milliseconds kCheckpointSpacing{10};
    static constexpr std::size_t kSmallestCheckpointBudgetTiles = 256;  // 1 MiB
    // Each checkpoint holds a map of all the picture's tiles, up to 1.5 MiB
    // at Picture::kMostTiles: past this many the oldest go as for memory,
    // whatever the tiles they alone keep.
    static constexpr std::size_t kMostCheckpoints = 32;
    // The most work the commands in force may have cost, counted as
    // Picture::work: about 300 blankings (0.64 million each), or 50 million
    // pixels asked for alone, a second or so in either program. A curve costs
    // a few thousand, the axes about 40,000 plus their new tiles, so a lesson
    // of thousands of curves stays far below, while 10,000 blankings do not.
    static constexpr std::uint64_t kReplayWorkBudget = 200'000'000;
    // A checkpoint copies the map of the picture's tiles, and the commands
    // after it copy each tile they draw on again: kept no more often than
    // this many times the time keeping the last one took, they cost a small
    // part of the replay however many tiles the picture holds.
    static constexpr int kCheckpointCostRatio = 20;
    static constexpr CheckpointLimits kCheckpointLimits{kMostCheckpoints, kSmallestCheckpointBudgetTiles,
                                                        kReplayWorkBudget};

    // `decimalSeparator`: the one the user's commands read the fields with
    // besides the point. A spacing of zero keeps a checkpoint after every
    // command.
    Drawing(DrawingHost& window, char decimalSeparator,
            std::chrono::nanoseconds checkpointSpacing = kCheckpointSpacing);
    ~Drawing() override = default;
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    FormCore& core() { return core_; }
    const FormCore& core() const { return core_; }

    // The record up to the current moment, one action a line as kurvix-trace
    // reads them, ending with the client size and the fields' texts that
    // differ from what the last command read. The fields' texts are kept as
    // typed, and the record names the decimal separator the commands read
    // them with, so that it draws the same under any locale.
    std::vector<DrawingAction> actions() const;
    // The same without that ending: the commands in force, each after the
    // client size and the fields' texts it read.
    std::vector<DrawingAction> commandActions() const;

    // Whether the drawing is at the moment it was last opened or saved, or at
    // its empty start; undo and redo can take it back there, as to any moment.
    bool isClean() const { return cleanPosition_ == position_; }
    // The same for the drawing as it was before the command under way, if
    // any: closing the window abandons that command (the demonstration
    // waiting in a box or a pause), so what it has drawn is no work to keep.
    bool wasCleanBeforeCommand() const;
    // Makes the current moment the clean one: the drawing was just saved.
    void setClean();
    // No moment is clean any more: the drawing holds work saved nowhere.
    void resetClean();

    // The separator the commands from now on read the fields with.
    void setDecimalSeparator(char separator);
    // The one the commands in force read them with: an opened drawing's own
    // until a command of the user's reads them with the user's.
    char separatorInForce() const { return recorded_.separator.value_or(separator_); }

    // Whether the commands in force cost more than kReplayWorkBudget: a drawing
    // that does is refused by both programs, the window as it opens it and
    // kurvix-trace at the command that passed it.
    bool passesWorkBudget() const { return workInForce() > kReplayWorkBudget; }

    bool canUndo() const { return position_ > 0 && runningCommands_ == 0; }
    bool canRedo() const { return position_ < steps_.size() && runningCommands_ == 0; }
    // Back to the moment before the last command: its picture, unit length
    // and panel, the fields holding the texts the command read.
    std::optional<ReplayFailure> undo();
    // Runs the command taken back again, with what it read then.
    std::optional<ReplayFailure> redo();

    // Whether the last command in force is "ok" plotting the kind now
    // selected, not applying a unit length: the plot plotInPlaceOfLast replaces.
    bool lastCommandPlotsSelectedKind() const { return canUndo() && steps_[position_ - 1].plotsKind; }
    // "ok", a command like any other, except that one that fails is taken
    // back wholly: picture, record and what could be redone are as before, the
    // fields keep their texts. Returns the error box's text, not shown.
    std::optional<std::string> plotOrTakeBack();
    // "ok" on the fields as they are in place of the last command, a plot
    // (lastCommandPlotsSelectedKind): the picture becomes what undoing that
    // plot and plotting anew gives, and the record holds one plot with the
    // new texts, undone in one step. One that fails is taken back, leaving
    // the last plot in force. Returns the error box's text, not shown.
    std::optional<std::string> plotInPlaceOfLast();

    // Replaces the drawing with `actions`, which hold drawing commands only,
    // replayed from a blank client area and the starting state; undo then
    // reaches back to that start, and the drawing is clean as it ends.
    // Returns the client size they end with, or why they were given up.
    std::variant<PixelSize, ReplayRefusal> replaceWith(const std::vector<DrawingAction>& actions);

    // Called whenever what undo or redo would do, or whether the drawing is
    // clean, has changed.
    void setHistoryListener(std::function<void()> listener) { historyListener_ = std::move(listener); }

    // The tiles kept by the checkpoints alone, and how many checkpoints there are.
    std::size_t checkpointTiles() const;
    std::size_t checkpointCount() const { return checkpoints_.size(); }

private:
    using Clock = std::chrono::steady_clock;

    // The host the core runs on: the window's, or while replaying one that
    // draws into the picture and shows nothing. Notes how long the window's
    // boxes and pauses kept a command waiting.
    class Stage final : public FormHost {
    public:
        explicit Stage(DrawingHost& window) : window_(window) {}
        Surface& surface() override;
        void showMessage(std::string_view text) override;
        void showError(std::string_view text) override;
        void pause(int milliseconds) override;
        void closeWindow() override;
        void viewChanged() override { window_.viewChanged(); }

        DrawingHost& window() const { return window_; }
        bool replaying = false;
        Clock::duration waited{};

    private:
        void wait(const std::function<void()>& call);
        DrawingHost& window_;
    };

    class Replaying;
    // The whole drawing put aside while another replaces it.
    struct Kept {
        Checkpoint moment;
        std::vector<RecordedStep> steps;
        Checkpoints checkpoints;
        Clock::duration sinceCheckpoint;
        std::size_t cleanPosition;
    };
    struct GivenUp {
        ReplayRefusal refusal;
    };

    void commandStarting(std::string_view name) override;
    void commandEnded(std::string_view name) override;

    RecordedInputs inputsNow() const;
    bool plotsSelectedKind(std::string_view name) const;
    std::array<std::string, kTypedFields.size()> fieldTexts() const;
    void setFieldTexts(const std::array<std::string, kTypedFields.size()>& texts);
    std::optional<std::string> plotTakingBackFailure(std::size_t at);
    void startRecording();
    Checkpoint momentNow();
    void restore(const Checkpoint& checkpoint);
    void restore(Checkpoint&& checkpoint);
    void restoreState(const Checkpoint& checkpoint);
    Kept putAside();
    void putBack(Kept&& kept);
    void replayAll(const std::vector<DrawingAction>& actions, std::size_t& command);
    std::optional<ReplayFailure> replaySafely(const std::function<void()>& move);
    std::uint64_t costBetween(std::size_t from, std::size_t to) const;
    std::uint64_t workInForce() const { return position_ > 0 ? steps_[position_ - 1].costThrough : 0; }
    void setCost(std::size_t step, std::uint64_t cost);
    void goTo(std::size_t position);
    void replay(const RecordedStep& step);
    void typeTextsOf(const std::vector<DrawingAction>& inputs);
    void replayForward();
    void addWork(Clock::duration work);
    void keepCheckpointIfDue();
    void keepCheckpointHere();
    void historyChanged() const;

    Stage stage_;
    FormCore core_;
    char separator_;  // the user's commands'; a replay uses the record's
    std::vector<RecordedStep> steps_;
    std::size_t position_ = 0;  // the steps in force; those after it can be redone
    RecordedInputs recorded_;   // as a replay up to position_ has them
    Checkpoints checkpoints_;  // by position, the first at 0
    Clock::duration spacing_;
    Clock::duration sinceCheckpoint_{};
    Clock::duration lastCheckpointTook_{};
    int runningCommands_ = 0;  // recorded commands under way, nested ones included
    int commandsUnderWay_ = 0;  // any command, recorded or not, nested ones included
    std::size_t positionBeforeCommand_ = 0;  // where the outermost command under way started
    static constexpr std::size_t kNoCleanMoment = static_cast<std::size_t>(-1);
    std::size_t cleanPosition_ = 0;  // kNoCleanMoment once no undo or redo reaches it
    Clock::time_point started_;
    std::uint64_t workBefore_ = 0;
    Clock::duration waitedBefore_{};
    std::function<void()> historyListener_;
};

}  // namespace kurvix
