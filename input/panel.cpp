// SPDX-License-Identifier: MIT
#include "input/panel.h"

namespace kurvix {

namespace {

constexpr std::array<std::string_view, kControlCount> kControlNames = {
    "Label1", "Label2", "Label3", "Label4", "Label5",  "Label6",  "Edit1",
    "Edit2",  "Edit3",  "Edit4",  "Button1", "Button2", "Button3", "Panel1",
};

}  // namespace

std::string_view controlName(ControlId id) { return kControlNames[static_cast<std::size_t>(id)]; }

std::optional<ControlId> controlByName(std::string_view name)
{
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (kControlNames[i] == name)
            return static_cast<ControlId>(i);
    return std::nullopt;
}

Panel::Panel()
{
    at(ControlId::Label2).text = std::string(kInputAreaTitle);
    at(ControlId::Label3).text = "a";
    at(ControlId::Label4).text = "b";
    at(ControlId::Label5).text = "c";
    at(ControlId::Label6).text = "d";
    at(ControlId::Button1).text = "ok";
    at(ControlId::Button2).text = "隐藏";
    at(ControlId::Button3).text = "显示";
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
