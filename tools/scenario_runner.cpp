// SPDX-License-Identifier: MIT
#include "tools/scenario_runner.h"

#include <charconv>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "form/form_core.h"
#include "drawing/coefficient_step.h"
#include "drawing/drawing.h"
#include "drawing/drawing_action.h"
#include "drawing/drawing_file.h"
#include "input/control_layout.h"
#include "plot/picture.h"
#include "reading/key_points.h"
#include "reading/number_text.h"
#include "reading/value_table.h"
#include "tools/event_writer.h"
#include "tools/picture_file.h"

namespace kurvix {

namespace {

// Records every pixel as asked, before any clipping, and keeps the picture
// the window would show.
class TraceSurface : public Surface {
public:
    // The picture has a client area from the start, so a script can draw before its first `size`
    // line.
    explicit TraceSurface(EventWriter& events) : events_(events) { picture_.setClientSize(kStartingClientSize); }

    Picture& picture() { return picture_; }
    std::int32_t clientWidth() const override { return picture_.clientWidth(); }
    std::int32_t clientHeight() const override { return picture_.clientHeight(); }
    // Not part of the Surface interface: only the `size` action calls it, through
    // TraceHost::surface().
    void resize(std::int32_t width, std::int32_t height) { picture_.setClientSize({width, height}); }
    void setPixel(std::int32_t x, std::int32_t y, Color color) override
    {
        events_.pixel(x, y, color);
        picture_.setPixel(x, y, color);
    }
    // Every pixel is printed as asked, in the order a fill sets them; the
    // picture takes each column at once, which keeps blanking's 641,601
    // pixels quick.
    void fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                  Color color) override
    {
        // Columns run left to right and each is printed top to bottom. The counters are 64-bit so
        // that stepping past the last column or row cannot overflow, even when it is the largest
        // 32-bit coordinate.
        for (std::int64_t x = left; x < endOfSpan(left, width); ++x) {
            const auto column = static_cast<std::int32_t>(x);
            for (std::int64_t y = top; y < endOfSpan(top, height); ++y)
                events_.pixel(column, static_cast<std::int32_t>(y), color);
            picture_.fillRect(column, top, 1, height, color);
        }
    }
    // None of these five notices prints an event. They go to the picture alone, whose curves() the
    // `points` and `table` actions read later.
    void curveStarting(const CurveFacts& facts) override { picture_.curveStarting(facts); }
    void sweepingOffset(std::int32_t offset) override { picture_.sweepingOffset(offset); }
    void curveEnded(bool stoppedByError) override { picture_.curveEnded(stoppedByError); }
    void axesDrawn(const AxesPlace& axes) override { picture_.axesDrawn(axes); }
    void canvasBlanked() override { picture_.canvasBlanked(); }

private:
    EventWriter& events_;
    Picture picture_;
};

// Stands where the window would for the Drawing: what a user would see or wait for becomes a line
// of output. A pause is printed with its length and returns at once, so a script runs without
// waiting.
class TraceHost : public DrawingHost {
public:
    explicit TraceHost(EventWriter& events) : events_(events), surface_(events) {}

    // Returns the derived type, not Surface, so that Session can reach resize() and picture()
    // without a cast.
    TraceSurface& surface() override { return surface_; }
    Picture& picture() override { return surface_.picture(); }
    void showMessage(std::string_view text) override { events_.escapedText("message ", text); }
    void showError(std::string_view text) override { events_.escapedText("error ", text); }
    void pause(int milliseconds) override { events_.numbered("pause ", milliseconds); }
    void closeWindow() override
    {
        events_.line("close");
        // Only a flag: the action that closed the window still runs to its end, and runScenario
        // looks at closed() before it reads another line.
        closed_ = true;
    }
    bool closed() const { return closed_; }

private:
    EventWriter& events_;
    TraceSurface surface_;
    bool closed_ = false;
};

// Thrown while a line is played when the script cannot go on. runScenario turns it into a
// diagnostic with the line's number and exit status 2.
struct BadLine {
    std::string reason;
};

// Thrown by save alone, and kept apart from BadLine because it ends the run with status 3 instead
// of 2.
struct UnwritableFile {
    std::string path;
    std::string reason;
};

std::string inQuotes(std::string_view text) { return "'" + printableText(text) + "'"; }

// Why a line is no action, in the runner's words.
std::string reasonOf(const LineRefusal& refusal)
{
    const std::string& detail = refusal.detail;
    // There is no default case, so a compiler that checks switches over enums can point out a
    // LineFault added without its words. The return after the switch serves a value that has no
    // case.
    switch (refusal.fault) {
    case LineFault::TooLong: return "the line is longer than " + std::to_string(kLongestActionLine) + " bytes";
    case LineFault::NotUtf8: return "the line is not UTF-8 text";
    case LineFault::ControlCharacter:
        return "the line holds the control character " + detail + "; write a text with one with set-escaped";
    case LineFault::StartsWithBlank: return "a line starts with its action, not with a blank";
    case LineFault::UnknownAction: return "unknown action " + inQuotes(detail);
    case LineFault::SizeNeedsTwoSides: return "size needs a width and a height";
    case LineFault::SizeNotANumber: return "expected a whole number of pixels, got " + inQuotes(detail);
    case LineFault::SizeTooLarge:
        return "a side of the client area is at most " + std::to_string(kLargestClientSide) + " pixels, got " +
               inQuotes(detail);
    case LineFault::NoSuchField: return "no field named " + inQuotes(detail);
    case LineFault::NoSuchItem: return "no menu item or button named " + inQuotes(detail);
    case LineFault::BadEscape:
        return "bad escape " + inQuotes(detail) + ": a backslash is followed by another or by x and the two " +
               "lower-case hexadecimal digits of a control character";
    case LineFault::TextTooLong:
        return "a field holds at most " + std::to_string(kLongestFieldText) + " characters";
    case LineFault::BadDecimalSeparator:
        return "decimal-separator takes one punctuation character, got " + inQuotes(detail);
    case LineFault::StepNeedsUnits: return "step needs a field and a number of units";
    case LineFault::StepUnitsNotANumber: return "expected a whole number of units, got " + inQuotes(detail);
    case LineFault::StepNeedsCaret: return "step Edit5 needs the caret's place and a number of units";
    case LineFault::StepCaretNotANumber:
        return "expected the caret's place as a whole number of characters from 0, got " + inQuotes(detail);
    case LineFault::BadViewSwitch:
        return "view needs one of colours, legend, numbers, grid or join and on or off, got " + inQuotes(detail);
    }
    return "unknown action";
}

// One played script. The host, the drawing and the view choices last from line to line, so each
// action works on what the earlier ones left. play() either returns, or throws BadLine or
// UnwritableFile to end the run.
class Session {
public:
    Session(EventWriter& events, char decimalSeparator)
        : events_(events), host_(events), drawing_(host_, decimalSeparator), form_(drawing_.core())
    {
        // The form is shown before any script line is read, so whatever events this causes come
        // ahead of those of the first action.
        form_.FormShow();
        coverWithControls(host_.surface().picture(), form_.panel());
    }

    bool closed() const { return host_.closed(); }

    // Reads the whole line before doing anything, so a refused line changes nothing. The result is
    // then sent on by the kind it holds; one that holds none of these kinds is passed over without
    // an event.
    void play(std::string_view line)
    {
        const ReadLine read = readActionLine(line);
        if (const auto* refusal = std::get_if<LineRefusal>(&read))
            throw BadLine{reasonOf(*refusal)};
        if (const auto* action = std::get_if<DrawingAction>(&read))
            perform(*action);
        else if (const auto* step = std::get_if<StepAction>(&read))
            stepField(*step);
        else if (const auto* view = std::get_if<ViewAction>(&read))
            setView(*view);
        else if (const auto* other = std::get_if<OtherAction>(&read))
            playOwnAction(*other);
    }

private:
    void perform(const DrawingAction& action)
    {
        // Only a click is followed by the budget check here; stepField, the other way to change
        // what is drawn, makes the check itself.
        switch (action.kind) {
        case DrawingAction::Kind::Size: host_.surface().resize(action.size.width, action.size.height); break;
        case DrawingAction::Kind::Set: form_.panel().setText(action.field, action.text); break;
        case DrawingAction::Kind::Click:
            form_.click(action.text);
            stopPastTheBudget();
            break;
        case DrawingAction::Kind::DecimalSeparator: drawing_.setDecimalSeparator(action.separator); break;
        }
    }

    // A script is a drawing, held to what the window opens: the picture's
    // tiles and the work of the commands in force.
    void stopPastTheBudget()
    {
        // The click or step has already been played by this point, so its events are still
        // written; the throw only keeps later lines from being read. A drawing past both limits is
        // reported for its tiles, which are tested first.
        if (host_.picture().tilesOverLimit() > 0)
            throw BadLine{"the picture needs more than its " + std::to_string(Picture::kMostTiles) +
                          " tiles of memory; the script goes no further"};
        if (drawing_.passesWorkBudget())
            throw BadLine{"replaying the drawing would take more than its " +
                          std::to_string(Drawing::kReplayWorkBudget) +
                          " pixels of work; the script goes no further"};
    }

    // The runner's actions that a drawing does not hold.
    void playOwnAction(const OtherAction& other)
    {
        const std::string_view line = other.line;
        // The arguments start one byte after the name, past the separator. For `save a.png` the
        // name has 4 bytes and substr(5) gives `a.png`; for `save ` with nothing behind the blank,
        // substr(5) is empty and save refuses it. `undo`, `redo` and `record` are compared as
        // whole lines instead, so `undo 2` falls through to the unknown action.
        const bool argumentsFollow = line.size() > other.name.size();
        if (other.name == "save")
            save(argumentsFollow ? line.substr(other.name.size() + 1) : std::string_view());
        else if (other.name == "state")
            printState(argumentsFollow);
        else if (line == "undo")
            undo();
        else if (line == "redo")
            redo();
        else if (line == "record")
            printRecord();
        else if (other.name == "points")
            printKeyPoints(argumentsFollow ? line.substr(other.name.size() + 1) : std::string_view());
        else if (other.name == "table")
            printTable(argumentsFollow ? line.substr(other.name.size() + 1) : std::string_view());
        else
            throw BadLine{reasonOf({LineFault::UnknownAction, std::string(other.name)})};
    }

    // As Up, Down, Page Up and Page Down in the field do.
    void stepField(const StepAction& step)
    {
        // A coefficient field is stepped as a whole, so the caret matters only for the other
        // branch, where it tells which number in the formula to step. Either way an engaged result
        // is the reason nothing was stepped.
        const std::optional<std::string> refusal =
            isCoefficientField(step.field)
                ? stepCoefficient(drawing_, step.field, step.units)
                : stepNumberInFormula(drawing_, static_cast<std::size_t>(step.caret), step.units).error;
        // A refused step is an `error` event, as the window would show it, and not a BadLine: the
        // script goes on with its next line.
        if (refusal)
            host_.showError(*refusal);
        stopPastTheBudget();
    }

    void setView(const ViewAction& action)
    {
        // Works on a copy of the current options and puts it back, so the items the line does not
        // name keep their state.
        ViewOptions view = form_.view();
        view.set(action.item, action.on);
        form_.setView(view);
        // Set even when the item already had the asked value: from here on printRecord adds the
        // view's lines.
        viewChosen_ = true;
    }

    // With every view item off the file holds the picture alone.
    void save(std::string_view path)
    {
        // Covers both a bare `save` and one followed by a single blank.
        if (path.empty())
            throw BadLine{"save needs a file name"};
        const Picture& picture = host_.surface().picture();
        // Stays empty unless some view item is on, and savePicture is then given a null pointer.
        // The scene is composed anew for each save, from the picture and separator as they are
        // now.
        std::optional<ViewScene> view;
        if (form_.view().anyOn())
            view = composeView(picture, form_.view(), drawing_.core().decimalSeparator());
        // A returned string is the reason for the failure; nothing returned means the file was
        // written. The scene is passed by address and has to live until this call returns, which
        // the local optional above sees to.
        if (std::optional<std::string> failure = savePicture(picture, opaque(kDefaultButtonFaceRgb), std::string(path),
                                                             view ? &*view : nullptr))
            throw UnwritableFile{std::string(path), std::move(*failure)};
    }

    void printState(bool argumentsFollow)
    {
        if (argumentsFollow)
            throw BadLine{"state takes nothing after it"};
        events_.numbered("unit ", form_.unitLength());
        // The cast relies on the ControlId values running from 0 to kControlCount - 1 without a
        // gap. Their order is also the order of the printed lines, hidden controls included.
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const auto id = static_cast<ControlId>(i);
            events_.control(controlName(id), form_.panel().visible(id), form_.panel().text(id));
        }
    }

    // Undo and redo print nothing: `state`, `save` and `record` show them.
    void undo()
    {
        // Asked first so that an empty history gets its own message; what fails after this is
        // reported as lack of memory.
        if (!drawing_.canUndo())
            throw BadLine{"nothing to undo"};
        // A result that tests true means failure here, not success.
        if (drawing_.undo())
            throw BadLine{"out of memory: the drawing stays as it was before the undo"};
    }

    void redo()
    {
        if (!drawing_.canRedo())
            throw BadLine{"nothing to redo"};
        // As with undo, a result that tests true is the failure.
        if (drawing_.redo())
            throw BadLine{"out of memory: the drawing stays as it was before the redo"};
    }

    // As a drawing file would hold it, header first. The view's lines follow
    // it once the session has chosen a view: a session that never did prints
    // the record it always printed, and its file opens with the window's
    // remembered choices.
    void printRecord()
    {
        events_.line("record " + drawingHeader());
        if (viewChosen_)
            for (const std::string& line : viewLines(form_.view()))
                events_.line("record " + line);
        for (const DrawingAction& action : drawing_.actions())
            events_.line("record " + action.line());
    }

    // The reference points into the caller's vector, so that vector has to outlive its use. Throws
    // when there is no curve, which spares both callers a test of their own.
    static const CurveFormula& lastOf(const std::vector<CurveFormula>& curves)
    {
        if (curves.empty())
            throw BadLine{"no curve on the canvas to read"};
        return curves.back();
    }

    void printPoint(const KeyPoint& point)
    {
        // Numbers are printed with a point whatever separator the script has chosen, so a
        // `decimal-separator` line does not alter the form of this output.
        events_.line("point " + std::string(keyPointName(point.kind)) + " " + readingText(point.x, '.') + " " +
                     readingText(point.y, '.'));
    }

    // points: the last curve's key points; points N: where it meets the N-th curve.
    void printKeyPoints(std::string_view argument)
    {
        const std::vector<CurveFormula> curves = formulasOf(host_.picture().curves());
        // Taken before the argument is looked at, so on an empty canvas even a malformed argument
        // is answered with the missing curve and not with a range of 1 to 0.
        const CurveFormula& curve = lastOf(curves);
        if (argument.empty()) {
            for (const KeyPoint& point : keyPoints(curve))
                printPoint(point);
            return;
        }
        std::size_t n = 0;
        const auto [end, fault] = std::from_chars(argument.data(), argument.data() + argument.size(), n);
        // The whole argument has to be one number in range. `2x` parses as 2 but leaves `end`
        // short of the end, `-1` is refused because n is unsigned, a number too large for n sets
        // `fault`, and `0` fails the lower bound. With 3 curves, `3` is the last one accepted and
        // reads curves[2].
        if (fault != std::errc() || end != argument.data() + argument.size() || n < 1 || n > curves.size())
            throw BadLine{"points takes the number of a curve on the canvas, 1 to " + std::to_string(curves.size()) +
                          ", got " + inQuotes(argument)};
        for (const KeyPoint& point : intersections(curve, curves[n - 1]))
            printPoint(point);
    }

    void printTable(std::string_view arguments)
    {
        // Held by value, unlike in printKeyPoints: lastOf returns a reference into the vector, and
        // a temporary vector would be gone after this statement.
        const CurveFormula curve = lastOf(formulasOf(host_.picture().curves()));
        TableRange range;
        std::istringstream words{std::string(arguments)};
        std::string extra;
        // Exactly three words are wanted. `0 10` fails at the third read, while `0 10 1 x`
        // succeeds in reading a fourth word into `extra`; both are refused.
        if (!(words >> range.from >> range.to >> range.step) || words >> extra)
            throw BadLine{"table needs FROM, TO and STEP"};
        const auto table = valueTable(curve, range, '.');
        if (const auto* refusal = std::get_if<TableRefusal>(&table))
            throw BadLine{refusalText(*refusal)};
        // A row without a y is still printed, with the word `undefined` in its place, so the table
        // keeps its row for that x.
        for (const TableRow& row : std::get<std::vector<TableRow>>(table))
            events_.line("row " + row.x.text('.') + " " + (row.y ? readingText(*row.y, '.') : "undefined"));
    }

    static std::string refusalText(const TableRefusal& refusal)
    {
        // Shared by the three refusals that differ only in which argument they name. It captures
        // by reference, which holds because it is used only within this call.
        const auto plain = [&](std::string_view which) {
            return std::string(which) + " must be a decimal without an exponent, at most " +
                   std::to_string(kLongestTableNumber) + " digits, got " + inQuotes(refusal.text);
        };
        switch (refusal.reason) {
        case TableRefusal::Reason::FromNotANumber: return plain("FROM");
        case TableRefusal::Reason::ToNotANumber: return plain("TO");
        case TableRefusal::Reason::StepNotANumber: return plain("STEP");
        case TableRefusal::Reason::ZeroStep: return "the step of a table is not 0";
        case TableRefusal::Reason::TooManyRows:
            return "a table has at most " + std::to_string(kMostTableRows) + " rows";
        }
        return "no table";
    }

    EventWriter& events_;
    // The order of these three members matters, as they are built in it: the drawing is given
    // host_, and form_ is bound to the core that drawing_ hands out. They are destroyed in
    // reverse, so the drawing goes before its host.
    TraceHost host_;
    Drawing drawing_;
    FormCore& form_;
    bool viewChosen_ = false;  // a `view` action has been played
};

}  // namespace

int runScenario(std::istream& script, std::ostream& events, std::ostream& diagnostics, char decimalSeparator)
{
    // Declared before the session, which keeps references to it, so that it is destroyed after it.
    EventWriter writer(events);
    Session session(writer, decimalSeparator);
    ActionLines lines(script);
    // Ends the run: the events so far are flushed before the diagnostic is written, so on a shared
    // terminal they stand ahead of it. `lines` is captured by reference, so the number is that of
    // the line being handled when this is called, not when it was defined.
    const auto stop = [&](std::string_view reason, int status) {
        writer.flush();
        events.flush();
        diagnostics << "kurvix-trace: line " << lines.number() << ": " << reason << '\n';
        return status;
    };
    std::string line;
    // Each line's events reach the stream before the next line is read, as an
    // interactive caller expects.
    while (!session.closed()) {
        const ActionLines::Next next = lines.next(line);
        if (next == ActionLines::Next::End)
            break;
        // The reader reports this itself, so an overlong line is answered here and never reaches
        // play().
        if (next == ActionLines::Next::TooLong)
            return stop(reasonOf({LineFault::TooLong, {}}), 2);
        // Only the two types a Session throws on purpose are caught; any other exception passes on
        // to the caller of runScenario.
        try {
            session.play(line);
        } catch (const BadLine& bad) {
            return stop(bad.reason, 2);
        } catch (const UnwritableFile& file) {
            return stop("cannot write " + printableText(file.path) + ": " + file.reason, 3);
        }
        writer.flush();
    }
    // Reached both at the end of the script and after the window was closed, where any lines left
    // in the script stay unread.
    return 0;
}

}  // namespace kurvix
