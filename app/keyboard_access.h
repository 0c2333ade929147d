// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QMainWindow;
class QPushButton;

namespace kurvix {

// Enter (Return or the keypad's Enter) on the focused button clicks it, as
// Space does; outside a dialog a push button ignores Enter.
void clickOnEnter(QPushButton& button);

// The keys that redo: Ctrl+Y and Ctrl+Shift+Z on every platform, first, and
// any other the platform has for it.
QList<QKeySequence> redoKeys();
bool isRedoKey(const QKeyEvent& key);

// The undo and redo keys act on the field's own typing while it has some to
// undo or redo, and otherwise reach the window's shortcuts (the drawing's
// undo and redo): the caret is in a field nearly all the time.
void passUndoToWindowWhenFieldHasNone(QLineEdit& edit);

// Gives the keyboard focus back, as the scope ends, to the widget that had it
// as the scope began, when that widget shows then and lost it: replaying the
// drawing hides controls for a moment (the typed function's field, before the
// kind is chosen again), and a hidden widget loses the focus for good.
class FocusKept final {
public:
    FocusKept();
    ~FocusKept();
    FocusKept(const FocusKept&) = delete;
    FocusKept& operator=(const FocusKept&) = delete;

private:
    QPointer<QWidget> focused_;
};

// F10 takes the menu bar to the keyboard with its first menu highlighted, as
// Alt does, and the menu bar shows which menu the keyboard is on.
void giveMenuBarToKeyboard(QMainWindow& window);

}  // namespace kurvix
