// SPDX-License-Identifier: MIT
#pragma once

// The main window's behaviour without a toolkit: the controls' state, the unit
// length and every event handler. The Qt window and the scenario runner both
// drive this class, so each command exists once.

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "demo/guided_tour.h"
#include "input/panel.h"
#include "plot/surface.h"

namespace kurvix {

inline constexpr std::string_view kMakerAddress = KURVIX_HOMEPAGE;
inline constexpr std::string_view kProgramName = "Kurvixv1.0";

// Thrown by the host when the window closes while a command waits on it (in a
// box or a pause): the command ends where it is, and no box reports it.
class CommandAbandoned final : public std::exception {
public:
    const char* what() const noexcept override { return "the window closed during the command"; }
};

// What the window offers the commands: its drawing surface, its boxes, the
// blocking pause and closing.
class FormHost {
public:
    virtual ~FormHost() = default;
    virtual Surface& surface() = 0;
    // A modal information box; returns when the user has closed it.
    virtual void showMessage(std::string_view text) = 0;
    // The error box, with the text exactly as shown.
    virtual void showError(std::string_view text) = 0;
    // Blocks for the given time once everything drawn so far is on screen.
    virtual void pause(int milliseconds) = 0;
    virtual void closeWindow() = 0;
};

// Told of every command a click runs, the user's and those a command or the
// demonstration invokes itself, so that the drawing's record can follow them.
class CommandListener {
public:
    virtual ~CommandListener() = default;
    virtual void commandStarting(std::string_view name) = 0;
    // Also when the command ends with an error.
    virtual void commandEnded(std::string_view name) = 0;
};

// The guided tour and the unit-length setting reach the window's boxes, fields,
// pause and clicks through the TourStage it implements, which keeps demo/ and
// input/ free of the window.
class FormCore : private TourStage {
public:
    explicit FormCore(FormHost& host);

    Panel& panel() { return panel_; }
    const Panel& panel() const { return panel_; }
    std::int32_t unitLength() const { return unitLength_; }

    // The click of a menu item or button as the user's event: an error ends
    // the command and is shown in the error box, a closing window ends it
    // silently. Submenu items do nothing.
    void click(std::string_view name);
    // The click as the program invokes it itself: errors pass to the caller.
    void invokeClick(std::string_view name) override;
    static bool isClickable(std::string_view name);

    void setCommandListener(CommandListener* listener) { listener_ = listener; }
    // Undo and opening a drawing put back the unit length of an earlier moment.
    void setUnitLength(std::int32_t unitLength) { unitLength_ = unitLength; }

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N11Click();
    void N12Click();
    void N13Click();
    void N14Click();
    void N15Click();
    void N17Click();
    void N18Click();
    void N19Click();
    void N20Click();
    void sin1Click();
    void cos1Click();
    void tan1Click();

private:
    void showMessage(std::string_view text) override;
    void setText(ControlId field, std::string_view text) override;
    void pause(int milliseconds) override;

    FormHost& host_;
    Panel panel_;
    std::int32_t unitLength_ = 0;  // set by FormShow
    CommandListener* listener_ = nullptr;
};

using FormHandler = void (FormCore::*)();

// The main menu in display order; `level` 0 is the menu bar. Items that only
// open a submenu have no handler.
struct MenuEntry {
    std::string_view name;
    std::string_view caption;
    int level;
    FormHandler handler;
};

extern const std::array<MenuEntry, 24> kMainMenu;

}  // namespace kurvix
