// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kurvix {

// The view's items: how the picture is shown, never what it is.
enum class ViewItem { colours, legend, numbers, grid, join };

struct ViewItemInfo {
    ViewItem item;
    std::string_view name;      // in kurvix-trace's `view NAME on|off`, the drawing file and the settings
    std::string_view menuItem;  // the 查看 menu's item that turns it on and off
    std::string_view caption;   // that item's caption
};

inline constexpr std::array<ViewItemInfo, 5> kViewItems = {{
    {ViewItem::colours, "colours", "V2", "彩色曲线"},
    {ViewItem::legend, "legend", "V3", "图例"},
    {ViewItem::numbers, "numbers", "V4", "坐标数字"},
    {ViewItem::grid, "grid", "V5", "网格"},
    {ViewItem::join, "join", "V6", "连线"},
}};

constexpr bool hasOneViewRowPerItemInOrder()
{
    for (std::size_t i = 0; i < kViewItems.size(); ++i)
        if (kViewItems[i].item != static_cast<ViewItem>(i))
            return false;
    return true;
}
static_assert(hasOneViewRowPerItemInOrder(), "kViewItems is indexed by ViewItem");

constexpr const ViewItemInfo& viewItemInfo(ViewItem item) { return kViewItems[static_cast<std::size_t>(item)]; }

constexpr std::optional<ViewItem> viewItemNamed(std::string_view name)
{
    for (const ViewItemInfo& info : kViewItems)
        if (info.name == name)
            return info.item;
    return std::nullopt;
}

constexpr std::optional<ViewItem> viewItemOfMenuItem(std::string_view menuItem)
{
    for (const ViewItemInfo& info : kViewItems)
        if (info.menuItem == menuItem)
            return info.item;
    return std::nullopt;
}

// Which items are on; all off shows the picture as it has always been shown.
class ViewOptions {
public:
    constexpr bool operator[](ViewItem item) const { return on_[static_cast<std::size_t>(item)]; }
    constexpr void set(ViewItem item, bool on) { on_[static_cast<std::size_t>(item)] = on; }
    constexpr bool anyOn() const
    {
        for (const bool on : on_)
            if (on)
                return true;
        return false;
    }
    constexpr bool operator==(const ViewOptions&) const = default;

private:
    std::array<bool, kViewItems.size()> on_{};
};

}  // namespace kurvix
