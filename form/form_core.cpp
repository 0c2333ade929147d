// SPDX-License-Identifier: MIT
#include "form/form_core.h"

#include <stdexcept>
#include <string>

#include "input/function_kind.h"
#include "input/plot_command.h"
#include "input/unit_length_setting.h"
#include "plot/canvas_commands.h"
#include "plot/command_error.h"

namespace kurvix {

namespace {

// The result points into the constexpr table, so it stays valid for the whole run; null when no
// row has exactly this name.
const MenuEntry* menuEntryNamed(std::string_view name)
{
    for (const MenuEntry& entry : kMainMenu)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

const ButtonEntry* buttonNamed(std::string_view name)
{
    for (const ButtonEntry& entry : kButtons)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

std::string helpText()
{
    return "选择函数类型，输入参数即可\r"
           "注意运行时窗体不要被其他挡住\r"
           "若单位1过长，则可能会导致不可预料的错误\r" +
           std::string(kMakerAddress);
}

}  // namespace

// The host is kept by reference and must outlive the core.
FormCore::FormCore(FormHost& host, char decimalSeparator) : host_(host), decimalSeparator_(decimalSeparator) {}

bool FormCore::isClickable(std::string_view name)
{
    return menuEntryNamed(name) != nullptr || buttonNamed(name) != nullptr;
}

bool FormCore::isRecorded(std::string_view name)
{
    if (const MenuEntry* entry = menuEntryNamed(name))
        return entry->recorded == Recorded::yes;
    const ButtonEntry* button = buttonNamed(name);
    return button != nullptr && button->recorded == Recorded::yes;
}

void FormCore::invokeClick(std::string_view name)
{
    const MenuEntry* entry = menuEntryNamed(name);
    // Buttons are searched only when no menu item matches, so at most one of the two pointers is
    // set.
    const ButtonEntry* button = entry ? nullptr : buttonNamed(name);
    if (!entry && !button)
        throw std::invalid_argument("no menu item or button named " + std::string(name));
    // A submenu-only item does nothing, and nothing is told of it; nor is a
    // view item's, which changes no pixel nor the state.
    if (entry && entry->view) {
        // Flips this one item in a copy and leaves the others as they are. Returning here keeps
        // the listener from hearing of it.
        ViewOptions view = view_;
        view.set(entry->view->item, !view[entry->view->item]);
        setView(view);
        return;
    }
    if (entry && !entry->kind && !entry->handler)
        return;
    // The destructor reports the end on every way out, a CommandError or CommandAbandoned
    // included. It runs as a destructor, so a commandEnded that throws would end the program.
    struct Notice {
        CommandListener* listener;
        std::string_view name;
        ~Notice()
        {
            if (listener)
                listener->commandEnded(name);
        }
    };
    // Comes before the command touches anything, so the listener can still see the state it starts
    // from. Commands run by another command nest: the inner one's start and end both fall between
    // those of the outer.
    if (listener_)
        listener_->commandStarting(name);
    const Notice ended{listener_, name};
    if (button)
        (this->*button->handler)();
    else if (entry->kind)
        selectKind(panel_, entry->kind->kind);
    else
        (this->*entry->handler)();
}

// Only CommandError becomes text. The invalid_argument for an unknown name passes through, as
// CommandAbandoned does.
std::optional<std::string> FormCore::errorOfClick(std::string_view name)
{
    try {
        invokeClick(name);
    } catch (const CommandError& error) {
        return errorBoxText(error.message());
    }
    return std::nullopt;
}

void FormCore::click(std::string_view name)
{
    try {
        // showError stays inside the try because the window may also close while the error box is
        // open, and the host then throws CommandAbandoned from it.
        if (const std::optional<std::string> error = errorOfClick(name))
            host_.showError(*error);
    } catch (const CommandAbandoned&) {
    }
}

void FormCore::setView(const ViewOptions& view)
{
    // Stored before the host is told, so that a host reading view() in viewChanged gets the new
    // options.
    view_ = view;
    host_.viewChanged();
}

void FormCore::showMessage(std::string_view text) { host_.showMessage(text); }
void FormCore::setText(ControlId field, std::string_view text) { panel_.setText(field, text); }
void FormCore::pause(int milliseconds) { host_.pause(milliseconds); }

void FormCore::FormShow() { unitLength_ = kStartingUnitLength; }

void FormCore::Button1Click()
{
    // Plots with the unit length in force so far; one applied below holds from the next command
    // on. An error thrown here skips the setting, leaving the unit length as it was.
    plotSelectedKind(panel_, host_.surface(), unitLength_, decimalSeparator_);
    if (okAppliesUnitLength())
        applyUnitLength(panel_, unitLength_, *this);
}

bool FormCore::okAppliesUnitLength() const { return inUnitLengthSetting(panel_); }

void FormCore::Button2Click() { panel_.setVisible(ControlId::Panel1, false); }
void FormCore::Button3Click() { panel_.setVisible(ControlId::Panel1, true); }

void FormCore::N3Click() { drawAxes(host_.surface(), unitLength_); }
void FormCore::N5Click() { blankCanvas(host_.surface()); }
void FormCore::N6Click() { host_.closeWindow(); }

void FormCore::N11Click() { host_.showMessage(helpText()); }
void FormCore::N12Click() { host_.showMessage("官网：" + std::string(kMakerAddress)); }

void FormCore::N19Click() { enterUnitLengthSetting(panel_, unitLength_); }
// The tour gets this object as its TourStage, so its clicks come back through invokeClick and
// reach the listener one by one, inside N20's own start and end.
void FormCore::N20Click() { playGuidedTour(*this); }

}  // namespace kurvix
