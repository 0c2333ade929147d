// SPDX-License-Identifier: MIT
#include "app/view_menu.h"

#include "app/canvas.h"
#include "app/user_settings.h"
#include "app/utf8_text.h"

namespace kurvix {

// Ties the window's menu actions to the core's view: the constructor finds each by name and makes
// it checkable, and follow() copies the view's state into them.
ViewMenu::ViewMenu(QWidget& window, const FormCore& core, Canvas& canvas) : core_(core), canvas_(canvas)
{
    for (const ViewItemInfo& item : kViewItems) {
        QAction* action = window.findChild<QAction*>(fromUtf8(item.menuItem));
        Q_ASSERT(action);
        action->setCheckable(true);
        actions_[static_cast<std::size_t>(item.item)] = action;
    }
}

void ViewMenu::follow()
{
    const ViewOptions& view = core_.view();
    // setChecked() emits toggled() but not triggered(), so a handler on triggered() does not run
    // from here.
    for (const ViewItemInfo& item : kViewItems)
        action(item.item).setChecked(view[item.item]);
    canvas_.viewChanged();
    rememberView(view);
}

}  // namespace kurvix
