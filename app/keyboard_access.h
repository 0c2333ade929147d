// SPDX-License-Identifier: MIT
#pragma once

class QMainWindow;
class QPushButton;

namespace kurvix {

// Enter (Return or the keypad's Enter) on the focused button clicks it, as
// Space does; outside a dialog a push button ignores Enter.
void clickOnEnter(QPushButton& button);

// F10 takes the menu bar to the keyboard with its first menu highlighted, as
// Alt does, and the menu bar shows which menu the keyboard is on.
void giveMenuBarToKeyboard(QMainWindow& window);

}  // namespace kurvix
