// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QWidget>
#include <array>

#include "form/form_core.h"
#include "view/view_options.h"

namespace kurvix {

class Canvas;

// The 查看 menu's items as checkable actions that show the core's view:
// whatever turns an item on or off (the menu, a drawing opened) checks it,
// paints the canvas again and remembers the view for the next start.
class ViewMenu final {
public:
    // `window` holds the menu bar's actions, built from the menu table.
    ViewMenu(QWidget& window, const FormCore& core, Canvas& canvas);
    void follow();
    QAction& action(ViewItem item) const { return *actions_[static_cast<std::size_t>(item)]; }

private:
    const FormCore& core_;
    Canvas& canvas_;
    std::array<QAction*, kViewItems.size()> actions_{};
};

}  // namespace kurvix
