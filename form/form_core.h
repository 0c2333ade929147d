// SPDX-License-Identifier: MIT
#pragma once

// The main window's behaviour without a toolkit: the controls' state, the unit
// length and every event handler. The Qt window and the scenario runner both
// drive this class, so each command exists once.

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "demo/guided_tour.h"
#include "input/function_kind.h"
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
    // The click as the user's event, but an error is returned as the text its
    // box would show rather than shown; a closing window still passes.
    std::optional<std::string> errorOfClick(std::string_view name);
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
    void N5Click();
    void N6Click();
    void N11Click();
    void N12Click();
    void N19Click();
    void N20Click();
    // The kinds' items (N4, N7, sin1, …) have no handler of their own: each
    // selects the kind whose row names it.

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

// The main menu in display order; `level` 0 is the menu bar. An item runs a
// handler, selects a kind, or only opens a submenu.
struct MenuEntry {
    std::string_view name;
    std::string_view caption;
    int level = 0;
    FormHandler handler = nullptr;
    const FunctionKindInfo* kind = nullptr;
    // Said outright rather than read from a null handler: GCC cannot compare
    // a member-function pointer in a constant expression under the sanitizers.
    bool submenu = false;

    constexpr bool opensSubmenu() const { return submenu; }
};

// The menu's items other than the kinds'.
inline constexpr std::array<MenuEntry, 13> kCommandMenu = {{
    {"N1", "系统", 0, nullptr, nullptr, true},
    {"N20", "演示", 1, &FormCore::N20Click},
    {"N19", "设置", 1, &FormCore::N19Click},
    {"N6", "退出", 1, &FormCore::N6Click},
    {"N2", "作图", 0, nullptr, nullptr, true},
    {"N3", "建立直角坐标系", 1, &FormCore::N3Click},
    {"N5", "清除画布变空白", 1, &FormCore::N5Click},
    {"N9", "优美的三角函数", 1, nullptr, nullptr, true},
    {"B1", "牛叉的对数函数", 1, nullptr, nullptr, true},
    {"N16", "疯狂的指数函数", 1, nullptr, nullptr, true},
    {"N10", "帮助", 0, nullptr, nullptr, true},
    {"N11", "帮助主题", 1, &FormCore::N11Click},
    {"N12", "关于", 1, &FormCore::N12Click},
}};

// The command items with each kind's item placed after the one its row names
// in `menuAfter`: first in that item's submenu when it opens one, beside it
// otherwise. A kind whose `menuAfter` is no item does not compile.
consteval auto withKindItems()
{
    std::array<MenuEntry, kCommandMenu.size() + kFunctionKinds.size()> menu{};
    std::size_t size = 0;
    for (const MenuEntry& entry : kCommandMenu)
        menu[size++] = entry;
    std::array<bool, kFunctionKinds.size()> placed{};
    for (std::size_t round = 0; round < kFunctionKinds.size(); ++round)
        for (std::size_t kind = 0; kind < kFunctionKinds.size(); ++kind)
            for (std::size_t i = 0; i < size && !placed[kind]; ++i) {
                const FunctionKindInfo& info = kFunctionKinds[kind];
                if (menu[i].name != info.menuAfter)
                    continue;
                for (std::size_t j = size; j > i + 1; --j)
                    menu[j] = menu[j - 1];
                const int level = menu[i].opensSubmenu() ? menu[i].level + 1 : menu[i].level;
                menu[i + 1] = {info.menuItem, info.menuCaption, level, nullptr, &info};
                placed[kind] = true;
                ++size;
            }
    if (size != menu.size())
        throw "a kind's menuAfter names no item of the menu";
    return menu;
}

inline constexpr auto kMainMenu = withKindItems();

}  // namespace kurvix
