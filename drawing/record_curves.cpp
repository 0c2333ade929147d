// SPDX-License-Identifier: MIT
#include "drawing/record_curves.h"

#include "input/control_layout.h"
#include "input/plot_command.h"

namespace kurvix {

namespace {

// Draws nowhere; counts the curves' points, which tell that "ok" drew.
class CountingSurface final : public Surface {
public:
    std::int32_t clientWidth() const override { return size.width; }
    std::int32_t clientHeight() const override { return size.height; }
    // Only red pixels are counted, and fillRect counts nothing, so the count never falls, even
    // when the canvas is blanked.
    void setPixel(std::int32_t, std::int32_t, Color color) override { curvePoints += color == Color::Red ? 1 : 0; }
    void fillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t, Color) override {}

    PixelSize size = kStartingClientSize;
    std::uint64_t curvePoints = 0;
};

// Boxes and pauses return at once, so a replayed command never waits for a user.
class SilentHost final : public FormHost {
public:
    Surface& surface() override { return surface_; }
    CountingSurface& counting() { return surface_; }
    void showMessage(std::string_view) override {}
    void showError(std::string_view) override {}
    void pause(int) override {}
    void closeWindow() override {}

private:
    CountingSurface surface_;
};

// Must run before the click, since the click may change the unit length. Gives nothing when no
// kind is selected or a CommandError arises from the fields or the frame.
std::optional<CurveFormula> curveOkWouldDraw(FormCore& core, Surface& surface)
{
    const std::optional<FunctionKind> kind = core.panel().selectedKind();
    if (!kind)
        return std::nullopt;
    try {
        const Coefficients k = parseCoefficients(core.panel(), kindInfo(*kind).fieldCount, core.decimalSeparator());
        const PlotFrame frame = PlotFrame::centredOn(surface, core.unitLength());
        return CurveFormula{*kind, k, core.unitLength(), frame.cx, frame.cy};
    } catch (const CommandError&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<CurveFormula> curvesOnCanvas(const Drawing& drawing)
{
    SilentHost host;
    FormCore core(host, drawing.core().decimalSeparator());
    // Sets the starting unit length; without it the replay would begin with 0.
    core.FormShow();
    std::vector<CurveFormula> curves;
    for (const DrawingAction& action : drawing.commandActions()) {
        switch (action.kind) {
        case DrawingAction::Kind::Size: host.counting().size = action.size; break;
        case DrawingAction::Kind::Set: core.panel().setText(action.field, action.text); break;
        case DrawingAction::Kind::DecimalSeparator: core.setDecimalSeparator(action.separator); break;
        case DrawingAction::Kind::Click: {
            // Button1Click plots first and may apply a new unit length afterwards. If "ok" takes
            // it from 40 to 60, the curve just drawn belongs to 40, so it is noted before the
            // click.
            const std::optional<CurveFormula> curve =
                action.text == "Button1" ? curveOkWouldDraw(core, host.surface()) : std::nullopt;
            const std::uint64_t before = host.counting().curvePoints;
            // click hands a command's error to the silent host, so a command that failed when
            // recorded fails here too and the replay goes on.
            core.click(action.text);
            if (action.text == "N5")
                curves.clear();
            // With 500 points before and 812 after, the curve is kept; with 500 both times it is
            // dropped. Points drawn before an error still count.
            if (curve && host.counting().curvePoints > before)
                curves.push_back(*curve);
            break;
        }
        }
    }
    return curves;
}

}  // namespace kurvix
