// SPDX-License-Identifier: MIT
#include "input/panel.h"

namespace kurvix {

Panel::Panel()
{
    for (const ControlInfo& control : kControls)
        at(control.id).text = std::string(control.initialText);
}

void Panel::setText(ControlId id, std::string_view text)
{
    at(id).text = std::string(text);
    changed(id);
}

void Panel::setVisible(ControlId id, bool visible)
{
    at(id).visible = visible;
    changed(id);
}

void Panel::changed(ControlId id) const
{
    if (listener_)
        listener_(id);
}

}  // namespace kurvix
