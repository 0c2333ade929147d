// SPDX-License-Identifier: MIT
#include "app/context_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "app/utf8_text.h"

namespace kurvix {

// Turns the kContextMenu table into actions on the canvas, added in table order because that order
// is the menu's. Commands go through addCommand, which also records them for update(); submenus
// and separators are not recorded. The closing update() sets the first enabled states, so it has
// to follow the loop.
ContextMenu::ContextMenu(QWidget& canvas, ContextMenuParts parts) : parts_(parts)
{
    for (const ContextMenuEntry& entry : kContextMenu) {
        switch (entry.item) {
        case ContextItem::Command:
            addCommand(canvas, entry);
            break;
        case ContextItem::Submenu: {
            QMenu& submenu = entry.submenu(parts_);
            submenu.setTitle(fromUtf8(entry.caption));
            submenu.setObjectName(fromUtf8(entry.name));
            canvas.addAction(submenu.menuAction());
            break;
        }
        case ContextItem::Separator: {
            auto* separator = new QAction(&canvas);
            separator->setSeparator(true);
            canvas.addAction(separator);
            break;
        }
        }
    }
    // With this policy Qt builds the popup from the canvas's own action list.
    canvas.setContextMenuPolicy(Qt::ActionsContextMenu);
    update();
}

void ContextMenu::addCommand(QWidget& canvas, const ContextMenuEntry& entry)
{
    auto* action = new QAction(fromUtf8(entry.caption), &canvas);
    action->setObjectName(fromUtf8(entry.name));
    if (entry.keys) {
        action->setShortcuts(entry.keys());
        action->setShortcutVisibleInContextMenu(true);
        // Reaches the whole window; a field with the focus keeps its own keys.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    canvas.addAction(action);
    // The lambda keeps this and a reference to the row, so the ContextMenu must stay at its
    // address while the action can fire; the row is static.
    QObject::connect(action, &QAction::triggered, &canvas, [this, &entry] { entry.command(parts_); });
    commands_.emplace_back(&entry, action);
}

void ContextMenu::update()
{
    // Rows without an available function are skipped and stay enabled.
    for (const auto& [entry, action] : commands_)
        if (entry->available)
            action->setEnabled(entry->available(parts_));
}

}  // namespace kurvix
