// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kurvix {

// The window's controls whose caption, text or visibility the commands read or
// change. Their captions and texts are the program's state: the selected
// function kind is nothing but the caption of Label1.
enum class ControlId {
    Label1,  // formula caption: names the selected kind
    Label2,  // title of the input area, or the unit-length prompt
    Label3,  // "a"
    Label4,  // "b"
    Label5,  // "c"
    Label6,  // "d"
    Edit1,   // field a
    Edit2,   // field b
    Edit3,   // field c
    Edit4,   // field d
    Button1, // "ok"
    Button2, // hide the panel
    Button3, // show the panel
    Panel1,  // the input panel
};

inline constexpr std::size_t kControlCount = 14;

// The fields a, b, c and d, in the order the plot command reads them.
inline constexpr std::array<ControlId, 4> kCoefficientFields = {ControlId::Edit1, ControlId::Edit2,
                                                                ControlId::Edit3, ControlId::Edit4};

constexpr bool isCoefficientField(ControlId id)
{
    return std::ranges::find(kCoefficientFields, id) != kCoefficientFields.end();
}

std::string_view controlName(ControlId id);
std::optional<ControlId> controlByName(std::string_view name);

inline constexpr std::string_view kInputAreaTitle = "函数输入区     ";

struct ControlState {
    std::string text;
    bool visible = true;
};

// The state of the controls, toolkit-free. A window mirrors it by listening to
// changes; the scenario runner prints it.
class Panel {
public:
    using ChangeListener = std::function<void(ControlId)>;

    Panel();

    const std::string& text(ControlId id) const { return at(id).text; }
    bool visible(ControlId id) const { return at(id).visible; }

    void setText(ControlId id, std::string_view text);
    void setVisible(ControlId id, bool visible);

    void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

private:
    const ControlState& at(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
    ControlState& at(ControlId id) { return controls_[static_cast<std::size_t>(id)]; }
    void changed(ControlId id) const;

    std::array<ControlState, kControlCount> controls_;
    ChangeListener listener_;
};

}  // namespace kurvix
