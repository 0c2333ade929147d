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
#include <utility>

#include "demo/guided_tour.h"
#include "input/function_kind.h"
#include "input/panel.h"
#include "plot/surface.h"
#include "view/view_options.h"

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
    // The view's items changed: the picture is to be shown anew.
    virtual void viewChanged() {}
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
    // `decimalSeparator`: the one "ok" reads the fields with besides the
    // point (the locale's, read once as the program starts).
    FormCore(FormHost& host, char decimalSeparator);

    Panel& panel() { return panel_; }
    const Panel& panel() const { return panel_; }
    std::int32_t unitLength() const { return unitLength_; }
    char decimalSeparator() const { return decimalSeparator_; }
    // A drawing replays its commands with the separator they were read with.
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }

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
    // Whether the command of a menu item or button goes into the drawing's
    // record, as its row says; false for a name that is neither.
    static bool isRecorded(std::string_view name);

    // How the picture is shown: not part of the drawing's record, since it
    // changes no pixel, but saved with a drawing file.
    const ViewOptions& view() const { return view_; }
    void setView(const ViewOptions& view);

    void setCommandListener(CommandListener* listener) { listener_ = listener; }
    // What "ok" does now: it plots the selected kind, if one is, and applies
    // the unit length while its setting is open.
    bool okPlotsSelectedKind() const { return panel_.selectedKind().has_value(); }
    bool okAppliesUnitLength() const;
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
    char decimalSeparator_;
    CommandListener* listener_ = nullptr;
    ViewOptions view_;
};

using FormHandler = void (FormCore::*)();

// Whether a command goes into the drawing's record, which undo, redo and the
// drawing files replay. A command that changes the picture or the state (the
// panel's texts and visibility, the unit length) must be recorded, or undoing
// a later command brings back a picture without it. Every row says which: the
// values start at 1, so a row that leaves it out holds neither and does not
// compile (see statesWhetherRecorded).
enum class Recorded { yes = 1, no };

// The main menu in display order; `level` 0 is the menu bar. An item runs a
// handler, selects a kind, turns a view item on or off (a checkable item), or
// only opens a submenu.
struct MenuEntry {
    std::string_view name;
    std::string_view caption;
    int level = 0;
    Recorded recorded;
    FormHandler handler = nullptr;
    const FunctionKindInfo* kind = nullptr;
    // Said outright rather than read from a null handler: GCC cannot compare
    // a member-function pointer in a constant expression under the sanitizers.
    bool submenu = false;
    const ViewItemInfo* view = nullptr;

    constexpr bool opensSubmenu() const { return submenu; }
};

// Whether every row says if its command is recorded, and no item that only
// opens a submenu claims to be.
template <typename Row, std::size_t Count>
consteval bool statesWhetherRecorded(const std::array<Row, Count>& rows)
{
    for (const Row& row : rows) {
        if (row.recorded != Recorded::yes && row.recorded != Recorded::no)
            return false;
        if constexpr (requires { row.submenu; })
            if (row.submenu && row.recorded == Recorded::yes)
                return false;
    }
    return true;
}

// The menu's items other than the kinds'. The demonstration is not recorded
// itself: the commands it runs are, one by one.
// A view item's row, from its row in kViewItems.
consteval MenuEntry viewMenuEntry(ViewItem item)
{
    const ViewItemInfo& info = viewItemInfo(item);
    return {info.menuItem, info.caption, 1, Recorded::no, nullptr, nullptr, false, &info};
}

// The view's items change no pixel nor the state, so none is recorded.
inline constexpr std::array<MenuEntry, 19> kCommandMenu = {{
    {"N1", "系统", 0, Recorded::no, nullptr, nullptr, true},
    {"N20", "演示", 1, Recorded::no, &FormCore::N20Click},
    {"N19", "设置", 1, Recorded::yes, &FormCore::N19Click},
    {"N6", "退出", 1, Recorded::no, &FormCore::N6Click},
    {"N2", "作图", 0, Recorded::no, nullptr, nullptr, true},
    {"N3", "建立直角坐标系", 1, Recorded::yes, &FormCore::N3Click},
    {"N5", "清除画布变空白", 1, Recorded::yes, &FormCore::N5Click},
    {"N9", "优美的三角函数", 1, Recorded::no, nullptr, nullptr, true},
    {"B1", "牛叉的对数函数", 1, Recorded::no, nullptr, nullptr, true},
    {"N16", "疯狂的指数函数", 1, Recorded::no, nullptr, nullptr, true},
    {"V1", "查看", 0, Recorded::no, nullptr, nullptr, true},
    viewMenuEntry(ViewItem::colours),
    viewMenuEntry(ViewItem::legend),
    viewMenuEntry(ViewItem::numbers),
    viewMenuEntry(ViewItem::grid),
    viewMenuEntry(ViewItem::join),
    {"N10", "帮助", 0, Recorded::no, nullptr, nullptr, true},
    {"N11", "帮助主题", 1, Recorded::no, &FormCore::N11Click},
    {"N12", "关于", 1, Recorded::no, &FormCore::N12Click},
}};
static_assert(statesWhetherRecorded(kCommandMenu), "a menu row does not say whether its command is recorded");

struct ButtonEntry {
    std::string_view name;
    Recorded recorded;
    FormHandler handler;
};

inline constexpr std::array<ButtonEntry, 3> kButtons = {{
    {"Button1", Recorded::yes, &FormCore::Button1Click},
    {"Button2", Recorded::yes, &FormCore::Button2Click},
    {"Button3", Recorded::yes, &FormCore::Button3Click},
}};
static_assert(statesWhetherRecorded(kButtons), "a button row does not say whether its command is recorded");

// Where an item after menu[i] goes, and at which level: beside it, or, when
// it opens a submenu, first in it or after all of it as `beside` says.
consteval std::pair<std::size_t, int> placeAfter(const auto& menu, std::size_t size, std::size_t i,
                                                 BesideSubmenu beside)
{
    if (!menu[i].opensSubmenu())
        return {i + 1, menu[i].level};
    if (beside == BesideSubmenu::firstIn)
        return {i + 1, menu[i].level + 1};
    std::size_t end = i + 1;
    while (end < size && menu[end].level > menu[i].level)
        ++end;
    return {end, menu[i].level};
}

// The command items with each kind's item placed after the one its row names
// in `menuAfter`: first in that item's submenu when it opens one (or after
// that submenu when the row says so), beside it otherwise. A kind whose
// `menuAfter` is no item does not compile.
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
                const auto [at, level] = placeAfter(menu, size, i, info.besideSubmenu);
                for (std::size_t j = size; j > at; --j)
                    menu[j] = menu[j - 1];
                menu[at] = {info.menuItem, info.menuCaption, level, Recorded::yes, nullptr, &info};
                placed[kind] = true;
                ++size;
            }
    if (size != menu.size())
        throw "a kind's menuAfter names no item of the menu";
    return menu;
}

inline constexpr auto kMainMenu = withKindItems();

}  // namespace kurvix
