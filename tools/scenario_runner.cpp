// SPDX-License-Identifier: MIT
#include "tools/scenario_runner.h"

#include <charconv>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "form/form_core.h"
#include "drawing/coefficient_step.h"
#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "input/control_layout.h"
#include "plot/picture.h"
#include "tools/event_writer.h"
#include "tools/picture_file.h"

namespace kurvix {

namespace {

// Records every pixel as asked, before any clipping, and keeps the picture
// the window would show.
class TraceSurface : public Surface {
public:
    explicit TraceSurface(EventWriter& events) : events_(events) { picture_.setClientSize(kStartingClientSize); }

    Picture& picture() { return picture_; }
    std::int32_t clientWidth() const override { return picture_.clientWidth(); }
    std::int32_t clientHeight() const override { return picture_.clientHeight(); }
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
        for (std::int64_t x = left; x < endOfSpan(left, width); ++x) {
            const auto column = static_cast<std::int32_t>(x);
            for (std::int64_t y = top; y < endOfSpan(top, height); ++y)
                events_.pixel(column, static_cast<std::int32_t>(y), color);
            picture_.fillRect(column, top, 1, height, color);
        }
    }

private:
    EventWriter& events_;
    Picture picture_;
};

class TraceHost : public DrawingHost {
public:
    explicit TraceHost(EventWriter& events) : events_(events), surface_(events) {}

    TraceSurface& surface() override { return surface_; }
    Picture& picture() override { return surface_.picture(); }
    void showMessage(std::string_view text) override { events_.escapedText("message ", text); }
    void showError(std::string_view text) override { events_.escapedText("error ", text); }
    void pause(int milliseconds) override { events_.numbered("pause ", milliseconds); }
    void closeWindow() override
    {
        events_.line("close");
        closed_ = true;
    }
    bool closed() const { return closed_; }

private:
    EventWriter& events_;
    TraceSurface surface_;
    bool closed_ = false;
};

struct BadLine {
    std::string reason;
};

struct UnwritableFile {
    std::string path;
    std::string reason;
};

std::int32_t parseSize(std::string_view text)
{
    std::int32_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw BadLine{"expected a whole number of pixels, got '" + std::string(text) + "'"};
    return value;
}

class Session {
public:
    explicit Session(EventWriter& events) : events_(events), host_(events), drawing_(host_), form_(drawing_.core())
    {
        form_.FormShow();
        coverWithControls(host_.surface().picture(), form_.panel());
    }

    bool closed() const { return host_.closed(); }

    void play(std::string_view line)
    {
        const std::size_t blank = line.find(' ');
        const std::string_view action = line.substr(0, blank);
        const std::string_view rest = blank == std::string_view::npos ? "" : line.substr(blank + 1);
        if (action == "size")
            resize(rest);
        else if (action == "click")
            click(rest);
        else if (action == "set")
            setText(rest);
        else if (action == "step")
            step(rest);
        else if (action == "save")
            save(rest);
        else if (action == "state")
            printState(blank);
        else if (line == "undo")
            undo();
        else if (line == "redo")
            redo();
        else if (line == "record")
            printRecord();
        else if (action.empty())
            throw BadLine{"a line starts with its action, not with a blank"};
        else
            throw BadLine{"unknown action '" + std::string(action) + "'"};
    }

private:
    void resize(std::string_view arguments)
    {
        const std::size_t blank = arguments.find(' ');
        if (blank == std::string_view::npos)
            throw BadLine{"size needs a width and a height"};
        const std::int32_t width = parseSize(arguments.substr(0, blank));
        const std::int32_t height = parseSize(arguments.substr(blank + 1));
        host_.surface().resize(width, height);
    }

    void click(std::string_view name)
    {
        if (!FormCore::isClickable(name))
            throw BadLine{"no menu item or button named '" + std::string(name) + "'"};
        form_.click(name);
    }

    static ControlId fieldNamed(std::string_view name)
    {
        const std::optional<ControlId> id = controlByName(name);
        if (!id || !isCoefficientField(*id))
            throw BadLine{"no field named '" + std::string(name) + "'"};
        return *id;
    }

    void setText(std::string_view arguments)
    {
        const std::size_t blank = arguments.find(' ');
        const std::string_view text = blank == std::string_view::npos ? "" : arguments.substr(blank + 1);
        form_.panel().setText(fieldNamed(arguments.substr(0, blank)), text);
    }

    // As Up, Down, Page Up and Page Down in the field do.
    void step(std::string_view arguments)
    {
        const std::size_t blank = arguments.find(' ');
        if (blank == std::string_view::npos)
            throw BadLine{"step needs a field and a number of units"};
        const ControlId field = fieldNamed(arguments.substr(0, blank));
        const std::string_view count = arguments.substr(blank + 1);
        std::int32_t units = 0;
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), units);
        if (error != std::errc() || end != count.data() + count.size())
            throw BadLine{"expected a whole number of units, got '" + std::string(count) + "'"};
        if (const std::optional<std::string> refusal = stepCoefficient(drawing_, field, units))
            host_.showError(*refusal);
    }

    void save(std::string_view path)
    {
        if (path.empty())
            throw BadLine{"save needs a file name"};
        if (std::optional<std::string> failure =
                savePicture(host_.surface().picture(), opaque(kDefaultButtonFaceRgb), std::string(path)))
            throw UnwritableFile{std::string(path), std::move(*failure)};
    }

    // `blank`: where the action's name ended, if anything followed it.
    void printState(std::size_t blank)
    {
        if (blank != std::string_view::npos)
            throw BadLine{"state takes nothing after it"};
        events_.numbered("unit ", form_.unitLength());
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const auto id = static_cast<ControlId>(i);
            events_.control(controlName(id), form_.panel().visible(id), form_.panel().text(id));
        }
    }

    // Undo and redo print nothing: `state`, `save` and `record` show them.
    void undo()
    {
        if (!drawing_.canUndo())
            throw BadLine{"nothing to undo"};
        drawing_.undo();
    }

    void redo()
    {
        if (!drawing_.canRedo())
            throw BadLine{"nothing to redo"};
        drawing_.redo();
    }

    // As a drawing file would hold it, header first.
    void printRecord()
    {
        events_.line("record " + drawingHeader());
        for (const DrawingAction& action : drawing_.actions())
            events_.line("record " + action.line());
    }

    EventWriter& events_;
    TraceHost host_;
    Drawing drawing_;
    FormCore& form_;
};

bool isIgnored(std::string_view line)
{
    return line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#';
}

}  // namespace

int runScenario(std::istream& script, std::ostream& events, std::ostream& diagnostics)
{
    EventWriter writer(events);
    Session session(writer);
    std::string line;
    // Each line's events reach the stream before the next line is read, as an
    // interactive caller expects.
    for (long number = 1; !session.closed() && std::getline(script, line); ++number, writer.flush()) {
        if (isIgnored(line))
            continue;
        try {
            session.play(line);
        } catch (const BadLine& bad) {
            writer.flush();
            events.flush();
            diagnostics << "kurvix-trace: line " << number << ": " << bad.reason << '\n';
            return 2;
        } catch (const UnwritableFile& file) {
            writer.flush();
            events.flush();
            diagnostics << "kurvix-trace: line " << number << ": cannot write " << file.path << ": " << file.reason
                        << '\n';
            return 3;
        }
    }
    return 0;
}

}  // namespace kurvix
