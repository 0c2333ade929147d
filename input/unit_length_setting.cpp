// SPDX-License-Identifier: MIT
#include "input/unit_length_setting.h"

#include <array>
#include <string>

#include "input/number_conversion.h"

namespace kurvix {

namespace {

// The letters and fields the one-field form hides, each in the order given,
// and those it shows again when it is left (Label5 twice). The typed
// function's field, hidden last, stays hidden: the form selects no kind.
constexpr std::array kHiddenForTheForm = {
    ControlId::Edit3,  ControlId::Label6, ControlId::Edit4, ControlId::Label5,
    ControlId::Label4, ControlId::Edit2,  ControlId::Label3, kFormulaField,
};
constexpr std::array kShownAfterTheForm = {
    ControlId::Label5, ControlId::Edit3, ControlId::Label6, ControlId::Label5,
    ControlId::Edit4,  ControlId::Label4, ControlId::Edit2, ControlId::Label3,
};

// Each entry notifies the panel's listener even if the control already has that visibility, so
// Label5 is notified twice when the form is left.
template <std::size_t N>
void setVisible(Panel& panel, const std::array<ControlId, N>& controls, bool visible)
{
    for (ControlId id : controls)
        panel.setVisible(id, visible);
}

}  // namespace

void enterUnitLengthSetting(Panel& panel, std::int32_t unitLength)
{
    panel.setText(ControlId::Label2, kUnitLengthPrompt);
    // This also empties Label1, which is why the hidden list does not name it.
    panel.setSelectedKind(std::nullopt);
    setVisible(panel, kHiddenForTheForm, false);
    panel.setText(ControlId::Edit1, std::to_string(unitLength));
}

bool inUnitLengthSetting(const Panel& panel)
{
    // The whole text is compared, trailing blanks included, so any other text in Label2 ends the
    // mode.
    return panel.text(ControlId::Label2) == kUnitLengthPrompt;
}

void applyUnitLength(Panel& panel, std::int32_t& unitLength, WindowOperations& window)
{
    unitLength = parseIntegerField(panel.text(ControlId::Edit1));
    setVisible(panel, kShownAfterTheForm, true);
    // From here inUnitLengthSetting is false, so the handlers clicked below already find the panel
    // out of the form.
    panel.setText(ControlId::Label2, kRestoredInputAreaTitle);
    window.showMessage("下面清除画布");
    // An error from either click passes to the caller with the new unit length stored and the form
    // already left.
    window.invokeClick("N5");
    window.invokeClick("N3");
}

}  // namespace kurvix
