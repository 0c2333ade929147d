// SPDX-License-Identifier: MIT
#include "input/panel.h"

#include <stdexcept>

#include "input/function_kind.h"

namespace kurvix {

Panel::Panel()
{
    for (const ControlInfo& control : kControls) {
        // Writes the state directly, since setText would refuse Label1 its initial text.
        at(control.id).text = std::string(control.initialText);
        at(control.id).visible = control.startsVisible;
    }
}

void Panel::setText(ControlId id, std::string_view text)
{
    if (id == ControlId::Label1)
        throw std::logic_error("Label1 shows the selected kind's caption; select the kind instead");
    at(id).text = std::string(text);
    changed(id);
}

void Panel::setSelectedKind(std::optional<FunctionKind> kind)
{
    selectedKind_ = kind;
    at(ControlId::Label1).text = kind ? std::string(kindInfo(*kind).caption) : std::string();
    changed(ControlId::Label1);
}

// Controls go back in id order and the listener runs at each change, so it can see earlier
// controls restored and later ones not yet.
void Panel::restore(const Snapshot& earlier)
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        const ControlState& state = earlier.controls[i];
        if (id == ControlId::Label1) {
            // Label1 goes back through its kind, because setText throws for it.
            if (selectedKind_ != earlier.selectedKind)
                setSelectedKind(earlier.selectedKind);
        } else if (text(id) != state.text) {
            setText(id, state.text);
        }
        if (visible(id) != state.visible)
            setVisible(id, state.visible);
    }
}

void Panel::setVisible(ControlId id, bool visible)
{
    // Notifies even when the value stays the same; restore does its own comparing.
    at(id).visible = visible;
    changed(id);
}

void Panel::changed(ControlId id) const
{
    // Calling an empty std::function throws, so a panel without a listener skips the call.
    if (listener_)
        listener_(id);
}

}  // namespace kurvix
