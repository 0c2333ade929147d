// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "plot/pixel_rect.h"

namespace kurvix {

// The window's controls whose caption, text or visibility the commands read or
// change. Their captions and texts are the program's state; Label1 shows the
// formula caption of the selected function kind, which the panel holds.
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
    Edit5,   // the typed function's text, shown while that kind is selected
};

inline constexpr std::size_t kControlCount = 15;

enum class WidgetKind { Label, Field, Button, Panel };

// What a control lies on: the client area, or the input panel.
enum class ControlParent { ClientArea, Panel1 };

inline constexpr std::string_view kInputAreaTitle = "函数输入区     ";

// The pixel sizes of the window's font and of the captions drawn larger.
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kLargeFontPixels = 16;

// Everything the window needs to make a control.
struct ControlInfo {
    ControlId id;
    std::string_view name;
    WidgetKind widget;
    ControlParent parent;
    PixelRect geometry;  // relative to the parent; labels size themselves to their caption
    std::string_view initialText;
    int fontPixels;
    int tabPosition;  // its place in the Tab order from 1, or 0 for none
    bool startsVisible = true;
};

// In creation order: the show button first, so that the panel, made after it,
// lies above it and hides it while visible. Both lie on the client area; the
// panel's children follow. The typed function's field comes first in the Tab
// order, as it stands first in the panel's top row, and leaves the order as
// it was while it is hidden.
inline constexpr std::array<ControlInfo, kControlCount> kControls = {{
    {ControlId::Button3, "Button3", WidgetKind::Button, ControlParent::ClientArea, {480, 584, 57, 33}, "显示",
     kWindowFontPixels, 8},
    {ControlId::Panel1, "Panel1", WidgetKind::Panel, ControlParent::ClientArea, {0, 560, 561, 65}, "",
     kWindowFontPixels, 0},
    {ControlId::Label1, "Label1", WidgetKind::Label, ControlParent::Panel1, {100, 8, 4, 20}, "", kLargeFontPixels,
     0},
    {ControlId::Label2, "Label2", WidgetKind::Label, ControlParent::Panel1, {16, 8, 75, 13}, kInputAreaTitle,
     kWindowFontPixels, 0},
    {ControlId::Label3, "Label3", WidgetKind::Label, ControlParent::Panel1, {14, 32, 9, 20}, "a", kLargeFontPixels,
     0},
    {ControlId::Label4, "Label4", WidgetKind::Label, ControlParent::Panel1, {112, 32, 9, 20}, "b", kLargeFontPixels,
     0},
    {ControlId::Label5, "Label5", WidgetKind::Label, ControlParent::Panel1, {208, 32, 8, 20}, "c", kLargeFontPixels,
     0},
    {ControlId::Label6, "Label6", WidgetKind::Label, ControlParent::Panel1, {296, 32, 9, 20}, "d", kLargeFontPixels,
     0},
    {ControlId::Edit1, "Edit1", WidgetKind::Field, ControlParent::Panel1, {40, 32, 65, 21}, "", kWindowFontPixels,
     2},
    {ControlId::Edit2, "Edit2", WidgetKind::Field, ControlParent::Panel1, {128, 32, 73, 21}, "", kWindowFontPixels,
     3},
    {ControlId::Button1, "Button1", WidgetKind::Button, ControlParent::Panel1, {400, 24, 65, 33}, "ok",
     kWindowFontPixels, 4},
    {ControlId::Edit3, "Edit3", WidgetKind::Field, ControlParent::Panel1, {224, 32, 65, 21}, "", kWindowFontPixels,
     5},
    {ControlId::Button2, "Button2", WidgetKind::Button, ControlParent::Panel1, {480, 24, 65, 33}, "隐藏",
     kWindowFontPixels, 6},
    {ControlId::Edit4, "Edit4", WidgetKind::Field, ControlParent::Panel1, {312, 32, 65, 21}, "", kWindowFontPixels,
     7},
    {ControlId::Edit5, "Edit5", WidgetKind::Field, ControlParent::Panel1, {124, 4, 268, 20}, "", kWindowFontPixels,
     1, false},
}};

// Whether every control has exactly one row.
constexpr bool describesEachControlOnce()
{
    for (std::size_t id = 0; id < kControlCount; ++id)
        if (std::ranges::count(kControls, static_cast<ControlId>(id), &ControlInfo::id) != 1)
            return false;
    return true;
}
static_assert(describesEachControlOnce(), "kControls has one row per ControlId");

constexpr const ControlInfo& controlInfo(ControlId id)
{
    return *std::ranges::find(kControls, id, &ControlInfo::id);
}

constexpr std::string_view controlName(ControlId id) { return controlInfo(id).name; }
constexpr std::optional<ControlId> controlByName(std::string_view name)
{
    const auto* control = std::ranges::find(kControls, name, &ControlInfo::name);
    if (control == kControls.end())
        return std::nullopt;
    return control->id;
}

constexpr bool liesOnClientArea(ControlId id) { return controlInfo(id).parent == ControlParent::ClientArea; }

// The fields a, b, c and d, in the order the plot command reads them.
inline constexpr std::array<ControlId, 4> kCoefficientFields = {ControlId::Edit1, ControlId::Edit2,
                                                                ControlId::Edit3, ControlId::Edit4};

constexpr bool isCoefficientField(ControlId id)
{
    return std::ranges::find(kCoefficientFields, id) != kCoefficientFields.end();
}

// The typed function's text.
inline constexpr ControlId kFormulaField = ControlId::Edit5;

// Every field the user types into: a, b, c, d and the typed function's text.
// The drawing records their texts, and the runner's set reaches them.
inline constexpr std::array<ControlId, 5> kTypedFields = {ControlId::Edit1, ControlId::Edit2, ControlId::Edit3,
                                                          ControlId::Edit4, kFormulaField};

constexpr bool isTypedField(ControlId id) { return std::ranges::find(kTypedFields, id) != kTypedFields.end(); }

}  // namespace kurvix
