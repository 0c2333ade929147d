// SPDX-License-Identifier: MIT
// The drawing as it records the commands the user runs, and its clean moment.
#include "drawing/record.h"

#include "drawing/drawing.h"

#include "input/control_layout.h"

namespace kurvix {

// Keeps the user's drawing commands as steps, each holding the inputs that changed since the one
// before and the name clicked. commandStarting and commandEnded must bracket every command in
// pairs, since they count how deep commands are nested. recorded_ holds the inputs as the steps so
// far leave them, and the next step is the difference from it. position_ is the number of steps in
// force; steps beyond it are those that could be redone, and cleanPosition_ is compared with it to
// tell whether the drawing is clean.
std::vector<DrawingAction> inputsThatDiffer(const RecordedInputs& recorded, const RecordedInputs& now)
{
    std::vector<DrawingAction> inputs;
    if (now.size != recorded.size)
        inputs.push_back(DrawingAction::resize(now.size));
    if (now.separator && now.separator != recorded.separator)
        inputs.push_back(DrawingAction::decimalSeparator(*now.separator));
    for (std::size_t i = 0; i < now.fields.size(); ++i)
        if (now.fields[i] != recorded.fields[i])
            inputs.push_back(DrawingAction::set(kTypedFields[i], now.fields[i]));
    return inputs;
}

// The moment a fresh core is shown, with nothing drawn: where the record
// starts.
void Drawing::startRecording()
{
    FormCore fresh(stage_, separator_);
    fresh.FormShow();
    // The empty separator differs from any real one, so the first command also records the
    // separator it reads the fields with.
    Checkpoint start{0, PictureContent(), fresh.panel().snapshot(), fresh.unitLength(),
                     RecordedInputs{kStartingClientSize, {}, std::nullopt}};
    steps_.clear();
    position_ = 0;
    cleanPosition_ = 0;
    // Copied before the next statement moves start away.
    recorded_ = start.recorded;
    checkpoints_.reset(std::move(start));
    sinceCheckpoint_ = {};
}

RecordedInputs Drawing::inputsNow() const
{
    Surface& surface = stage_.window().surface();
    return {{surface.clientWidth(), surface.clientHeight()}, fieldTexts(), separator_};
}

void Drawing::commandStarting(std::string_view name)
{
    if (stage_.replaying)
        return;
    // Counts every command, drawing or not, and remembers the position only for the outermost;
    // wasCleanBeforeCommand relies on it.
    if (commandsUnderWay_++ == 0)
        positionBeforeCommand_ = position_;
    // A command run inside a drawing command adds no step. The demonstration is no drawing command
    // and leaves this counter alone, so the commands it runs are recorded one by one.
    if (!isDrawingCommand(name) || runningCommands_++ > 0)
        return;
    const RecordedInputs now = inputsNow();
    RecordedStep step{.inputs = inputsThatDiffer(recorded_, now),
                      .name = std::string(name),
                      .work = {},
                      .cost = 0,
                      .plotsKind = plotsSelectedKind(name)};
    recorded_ = now;
    // A new command ends what could be redone, and with it a clean moment there.
    if (cleanPosition_ > position_)
        cleanPosition_ = kNoCleanMoment;
    // With 5 steps and position 3, steps 4 and 5 and the checkpoints after 3 go, and the new step
    // becomes the fourth.
    steps_.resize(position_);
    checkpoints_.eraseAfter(position_);
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    started_ = Clock::now();
    waitedBefore_ = stage_.waited;
    workBefore_ = stage_.window().picture().work();
}

void Drawing::commandEnded(std::string_view name)
{
    if (stage_.replaying)
        return;
    --commandsUnderWay_;
    if (!isDrawingCommand(name) || --runningCommands_ > 0)
        return;
    // The command may have changed the fields itself. Taking them over keeps the next step from
    // recording those changes as typed text.
    recorded_.fields = fieldTexts();
    setCost(position_ - 1, stage_.window().picture().work() - workBefore_);
    // Time spent waiting during the command is taken off, so only the work counts.
    addWork(Clock::now() - started_ - (stage_.waited - waitedBefore_));
    historyChanged();
}

std::vector<DrawingAction> Drawing::commandActions() const
{
    std::vector<DrawingAction> actions;
    for (std::size_t i = 0; i < position_; ++i) {
        actions.insert(actions.end(), steps_[i].inputs.begin(), steps_[i].inputs.end());
        actions.push_back(DrawingAction::click(steps_[i].name));
    }
    return actions;
}

// Adds what was typed or resized since the last command, without recording it as a step.
std::vector<DrawingAction> Drawing::actions() const
{
    std::vector<DrawingAction> actions = commandActions();
    RecordedInputs ending = inputsNow();
    // No command after the last reads the fields with a separator.
    ending.separator = recorded_.separator;
    const std::vector<DrawingAction> typedSince = inputsThatDiffer(recorded_, ending);
    actions.insert(actions.end(), typedSince.begin(), typedSince.end());
    return actions;
}

bool Drawing::plotsSelectedKind(std::string_view name) const
{
    return name == controlName(ControlId::Button1) && core_.okPlotsSelectedKind() && !core_.okAppliesUnitLength();
}

std::array<std::string, kTypedFields.size()> Drawing::fieldTexts() const
{
    std::array<std::string, kTypedFields.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = core_.panel().text(kTypedFields[i]);
    return texts;
}

void Drawing::setFieldTexts(const std::array<std::string, kTypedFields.size()>& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (core_.panel().text(kTypedFields[i]) != texts[i])
            core_.panel().setText(kTypedFields[i], texts[i]);
}

// While a command runs, its own step may already have moved position_. With a clean moment at 3
// and a command that makes it 4, the answer is still true.
bool Drawing::wasCleanBeforeCommand() const
{
    return cleanPosition_ == (commandsUnderWay_ > 0 ? positionBeforeCommand_ : position_);
}

void Drawing::setClean()
{
    cleanPosition_ = position_;
    historyChanged();
}

void Drawing::resetClean()
{
    cleanPosition_ = kNoCleanMoment;
    historyChanged();
}

}  // namespace kurvix
