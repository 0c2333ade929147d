// SPDX-License-Identifier: MIT
// Replaying the record: undo, redo, opening a drawing and the plot in place of
// the last, on a stage that draws into the picture and shows nothing.
#include "drawing/drawing.h"

#include <algorithm>
#include <new>

#include "plot/command_error.h"

namespace kurvix {

namespace {

std::size_t fieldIndex(ControlId field)
{
    return static_cast<std::size_t>(std::ranges::find(kTypedFields, field) - kTypedFields.begin());
}

}  // namespace

Surface& Drawing::Stage::surface()
{
    if (replaying)
        return window_.picture();
    return window_.surface();
}

void Drawing::Stage::wait(const std::function<void()>& call)
{
    const Clock::time_point start = Clock::now();
    struct Noted {
        Clock::duration& waited;
        Clock::time_point start;
        ~Noted() { waited += Clock::now() - start; }
    } noted{waited, start};
    call();
}

void Drawing::Stage::showMessage(std::string_view text)
{
    if (!replaying)
        wait([&] { window_.showMessage(text); });
}

void Drawing::Stage::showError(std::string_view text)
{
    if (!replaying)
        wait([&] { window_.showError(text); });
}

void Drawing::Stage::pause(int milliseconds)
{
    if (!replaying)
        wait([&] { window_.pause(milliseconds); });
}

void Drawing::Stage::closeWindow()
{
    if (!replaying)
        window_.closeWindow();
}

// While it lasts the core runs on the picture, silently and unrecorded, at
// the client size the record has; the picture gets its own size back after,
// and the core the user's decimal separator.
class Drawing::Replaying {
public:
    explicit Replaying(Drawing& drawing)
        : drawing_(drawing),
          stage_(drawing.stage_),
          picture_(drawing.stage_.window().picture()),
          size_{picture_.clientWidth(), picture_.clientHeight()}
    {
        stage_.replaying = true;
    }
    ~Replaying()
    {
        picture_.setClientSize(size_);
        drawing_.core_.setDecimalSeparator(drawing_.separator_);
        stage_.replaying = false;
    }
    Replaying(const Replaying&) = delete;
    Replaying& operator=(const Replaying&) = delete;

private:
    Drawing& drawing_;
    Stage& stage_;
    Picture& picture_;
    PixelSize size_;
};

Drawing::Drawing(DrawingHost& window, char decimalSeparator, std::chrono::nanoseconds checkpointSpacing)
    : stage_(window), core_(stage_, decimalSeparator), separator_(decimalSeparator), spacing_(checkpointSpacing)
{
    core_.setCommandListener(this);
    startRecording();
}

void Drawing::setDecimalSeparator(char separator)
{
    separator_ = separator;
    core_.setDecimalSeparator(separator);
}

Checkpoint Drawing::momentNow()
{
    return {position_, stage_.window().picture().content(), core_.panel().snapshot(), core_.unitLength(), recorded_};
}

void Drawing::restore(const Checkpoint& checkpoint)
{
    stage_.window().picture().restore(checkpoint.picture);
    restoreState(checkpoint);
}

// A moment given up takes its picture back without copying it.
void Drawing::restore(Checkpoint&& checkpoint)
{
    stage_.window().picture().restore(std::move(checkpoint.picture));
    restoreState(checkpoint);
}

void Drawing::restoreState(const Checkpoint& checkpoint)
{
    core_.panel().restore(checkpoint.panel);
    core_.setUnitLength(checkpoint.unitLength);
    recorded_ = checkpoint.recorded;
}

// The fields first get the texts the record has, whatever the user typed
// since, then the step's own.
void Drawing::replay(const RecordedStep& step)
{
    setFieldTexts(recorded_.fields);
    for (const DrawingAction& input : step.inputs) {
        if (input.kind == DrawingAction::Kind::Size) {
            recorded_.size = input.size;
        } else if (input.kind == DrawingAction::Kind::DecimalSeparator) {
            recorded_.separator = input.separator;
        } else {
            recorded_.fields[fieldIndex(input.field)] = input.text;
            core_.panel().setText(input.field, input.text);
        }
    }
    stage_.window().picture().setClientSize(recorded_.size);
    core_.setDecimalSeparator(recorded_.separator.value_or(separator_));
    core_.click(step.name);
    recorded_.fields = fieldTexts();
}

void Drawing::goTo(std::size_t position)
{
    const Checkpoint& nearest = checkpoints_.lastUpTo(position);
    const Replaying replaying(*this);
    restore(nearest);
    sinceCheckpoint_ = {};
    for (std::size_t i = nearest.position; i < position; ++i) {
        replay(steps_[i]);
        sinceCheckpoint_ += steps_[i].work;
    }
    position_ = position;
}

std::optional<ReplayFailure> Drawing::undo()
{
    if (!canUndo())
        return std::nullopt;
    const std::optional<ReplayFailure> failure = replaySafely([this] {
        goTo(position_ - 1);
        typeTextsOf(steps_[position_].inputs);
    });
    historyChanged();
    return failure;
}

std::optional<ReplayFailure> Drawing::redo()
{
    if (!canRedo())
        return std::nullopt;
    const std::optional<ReplayFailure> failure = replaySafely([this] { replayForward(); });
    historyChanged();
    return failure;
}

// Runs `move` over the steps; when memory runs short on the way, whether a
// tile or anything else, the drawing goes back to where it was. A tile past
// the picture's limit is no failure here: the command met it when it first
// ran and meets it again. The checkpoints kept on the way may hold a picture
// short of a tile, so they go.
std::optional<ReplayFailure> Drawing::replaySafely(const std::function<void()>& move)
{
    std::optional<Checkpoint> before;
    try {
        before = momentNow();
    } catch (const std::bad_alloc&) {
        return ReplayFailure::OutOfMemory;
    }
    const Picture& picture = stage_.window().picture();
    const std::uint64_t failedBefore = picture.failedAllocations();
    try {
        move();
        if (picture.failedAllocations() == failedBefore)
            return std::nullopt;
    } catch (const std::bad_alloc&) {
    }
    checkpoints_.eraseAfter(before->position);
    position_ = before->position;
    restore(std::move(*before));
    return ReplayFailure::OutOfMemory;
}

// Replays the next step, timing it as a command the user runs.
void Drawing::replayForward()
{
    const Clock::time_point start = Clock::now();
    const std::uint64_t workBefore = stage_.window().picture().work();
    {
        const Replaying replaying(*this);
        replay(steps_[position_]);
    }
    setCost(position_, stage_.window().picture().work() - workBefore);
    ++position_;
    addWork(Clock::now() - start);
}

std::optional<std::string> Drawing::plotOrTakeBack() { return plotTakingBackFailure(position_); }

std::optional<std::string> Drawing::plotInPlaceOfLast() { return plotTakingBackFailure(position_ - 1); }

// Plots as the step at `at`, the one in force last or the next. The moment
// before it is kept as a checkpoint, so that replacing the plot again, as
// stepping a coefficient does many times over, restores it at once instead of
// replaying from further back.
std::optional<std::string> Drawing::plotTakingBackFailure(std::size_t at)
{
    const std::size_t before = position_;
    const std::size_t cleanBefore = cleanPosition_;
    const std::vector<RecordedStep> later(steps_.begin() + static_cast<std::ptrdiff_t>(at), steps_.end());
    const auto typed = fieldTexts();
    if (at < position_ && replaySafely([this, at] { goTo(at); }))
        return errorBoxText("Out of memory");
    // The checkpoint holds the fields as the record has them, as any other.
    setFieldTexts(recorded_.fields);
    try {
        keepCheckpointHere();
    } catch (const std::bad_alloc&) {
        // Without it the next replacement replays from further back.
    }
    setFieldTexts(typed);
    std::optional<std::string> error = core_.errorOfClick(controlName(ControlId::Button1));
    if (error) {
        steps_.resize(at);
        steps_.insert(steps_.end(), later.begin(), later.end());
        checkpoints_.eraseAfter(at);
        // Back to the moment before the plot, kept above, then on to where
        // the drawing was; short of memory it stays at that moment, with what
        // followed there to redo.
        const Checkpoint& beforePlot = checkpoints_.lastUpTo(at);
        position_ = beforePlot.position;
        restore(beforePlot);
        static_cast<void>(replaySafely([this, before] { goTo(before); }));
        setFieldTexts(typed);
        // The new command let the clean moment go, but none took its place.
        cleanPosition_ = cleanBefore;
    }
    historyChanged();
    return error;
}

std::variant<PixelSize, ReplayRefusal> Drawing::replaceWith(const std::vector<DrawingAction>& actions)
{
    std::size_t command = 0;
    std::optional<Kept> kept;
    try {
        kept = putAside();
        replayAll(actions, command);
    } catch (const GivenUp& givenUp) {
        putBack(std::move(*kept));
        return givenUp.refusal;
    } catch (const std::bad_alloc&) {
        if (kept)
            putBack(std::move(*kept));
        return ReplayRefusal{command, ReplayFailure::OutOfMemory};
    }
    cleanPosition_ = position_;
    historyChanged();
    PixelSize ending = checkpoints_.front().recorded.size;
    for (const DrawingAction& action : actions)
        if (action.kind == DrawingAction::Kind::Size)
            ending = action.size;
    return ending;
}

// The actions from the start, each command given up as soon as the replay
// passes its budget; `command` counts the commands begun.
void Drawing::replayAll(const std::vector<DrawingAction>& actions, std::size_t& command)
{
    startRecording();
    restore(checkpoints_.front());
    const Picture& picture = stage_.window().picture();
    const std::uint64_t overLimitBefore = picture.tilesOverLimit();
    const std::uint64_t failedBefore = picture.failedAllocations();
    RecordedStep step;
    // A drawing that names no separator is read with the user's, and its
    // record names that one from then on.
    bool separatorNamed = false;
    for (const DrawingAction& action : actions) {
        separatorNamed = separatorNamed || action.kind == DrawingAction::Kind::DecimalSeparator;
        if (action.kind != DrawingAction::Kind::Click) {
            step.inputs.push_back(action);
            continue;
        }
        if (!separatorNamed) {
            step.inputs.insert(step.inputs.begin(), DrawingAction::decimalSeparator(separator_));
            separatorNamed = true;
        }
        step.name = action.text;
        step.plotsKind = plotsSelectedKind(step.name);
        steps_.push_back(std::move(step));
        step = RecordedStep();
        ++command;
        replayForward();
        if (picture.failedAllocations() != failedBefore)
            throw GivenUp{{command, ReplayFailure::OutOfMemory}};
        if (picture.tilesOverLimit() != overLimitBefore)
            throw GivenUp{{command, ReplayFailure::TooManyTiles}};
        if (passesWorkBudget())
            throw GivenUp{{command, ReplayFailure::TooMuchWork}};
    }
    // What follows the last click: the fields' texts the drawing ends with.
    typeTextsOf(step.inputs);
}

// The fields get the texts `inputs` set, as the user typed them.
void Drawing::typeTextsOf(const std::vector<DrawingAction>& inputs)
{
    for (const DrawingAction& input : inputs)
        if (input.kind == DrawingAction::Kind::Set)
            core_.panel().setText(input.field, input.text);
}

// The drawing as it is, its picture shared, not copied.
Drawing::Kept Drawing::putAside()
{
    Kept kept{momentNow(), std::move(steps_), std::move(checkpoints_), sinceCheckpoint_, cleanPosition_};
    steps_.clear();
    return kept;
}

void Drawing::putBack(Kept&& kept)
{
    steps_ = std::move(kept.steps);
    checkpoints_ = std::move(kept.checkpoints);
    sinceCheckpoint_ = kept.sinceCheckpoint;
    cleanPosition_ = kept.cleanPosition;
    position_ = kept.moment.position;
    restore(std::move(kept.moment));
}

void Drawing::addWork(Clock::duration work)
{
    steps_[position_ - 1].work = work;
    sinceCheckpoint_ += work;
    try {
        keepCheckpointIfDue();
    } catch (const std::bad_alloc&) {
        // Without the checkpoint undo replays further back: slower, not wrong.
    }
}

// A spacing of zero keeps one after every command, however long that takes.
void Drawing::keepCheckpointIfDue()
{
    if (sinceCheckpoint_ < spacing_ || position_ == 0)
        return;
    if (spacing_ > Clock::duration::zero() && sinceCheckpoint_ < kCheckpointCostRatio * lastCheckpointTook_)
        return;
    keepCheckpointHere();
}

void Drawing::keepCheckpointHere()
{
    // After an undo, checkpoints further on are kept for redo.
    const std::size_t later = checkpoints_.firstFrom(position_);
    if (later < checkpoints_.size() && checkpoints_[later].position == position_)
        return;
    const Clock::time_point start = Clock::now();
    checkpoints_.insert(later, momentNow());
    sinceCheckpoint_ = {};
    checkpoints_.dropOld(stage_.window().picture(), kCheckpointLimits,
                         [this](std::size_t from, std::size_t to) { return costBetween(from, to); });
    lastCheckpointTook_ = Clock::now() - start;
}

void Drawing::setCost(std::size_t step, std::uint64_t cost)
{
    steps_[step].cost = cost;
    steps_[step].costThrough = (step > 0 ? steps_[step - 1].costThrough : 0) + cost;
}

std::uint64_t Drawing::costBetween(std::size_t from, std::size_t to) const
{
    std::uint64_t cost = 0;
    for (std::size_t i = from; i < to; ++i)
        cost += steps_[i].cost;
    return cost;
}

std::size_t Drawing::checkpointTiles() const { return checkpoints_.tilesApartFrom(stage_.window().picture()); }

void Drawing::historyChanged() const
{
    if (historyListener_)
        historyListener_();
}

}  // namespace kurvix
