// SPDX-License-Identifier: MIT
#include "app/keyboard_access.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace kurvix {

namespace {

class EnterClicks final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

class UndoPassedOn final : public QObject {
public:
    using QObject::QObject;

    // A field claims the undo and redo keys by accepting their
    // ShortcutOverride; an override it never sees stays unaccepted, and the
    // window's shortcut takes the keys. A redo key the platform does not give
    // the field (Ctrl+Y under most X11 desktops) is claimed and acted on here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* edit = static_cast<QLineEdit*>(watched);
        const bool extraRedo = isRedoKey(*key) && !key->matches(QKeySequence::Redo);
        if (event->type() == QEvent::KeyPress) {
            if (extraRedo)
                edit->redo();
            return extraRedo;
        }
        if (extraRedo && edit->isRedoAvailable())
            key->accept();
        return (key->matches(QKeySequence::Undo) && !edit->isUndoAvailable()) ||
               (isRedoKey(*key) && !edit->isRedoAvailable());
    }
};

// Styles such as Fusion highlight a menu bar's item only while its menu is
// open, so the item the keyboard is on would not show: it is drawn as open
// while the menu bar has the keyboard.
class KeyboardMenuBarStyle final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item || !(item->state & State_Selected) || !widget || !widget->hasFocus()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem highlighted = *item;
        highlighted.state |= State_Sunken;
        QProxyStyle::drawControl(element, &highlighted, painter, widget);
    }
};

// The menu bar enters and leaves its keyboard mode on a lone Alt press and
// release, which it watches for on its window.
void toggleMenuBarKeyboardMode(QMainWindow& window)
{
    QKeyEvent altPressed(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &altPressed);
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &altReleased);
}

}  // namespace

QList<QKeySequence> redoKeys()
{
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

// Asked at every key typed into a field: the list is made once.
bool isRedoKey(const QKeyEvent& key)
{
    static const QList<QKeySequence> keys = redoKeys();
    return keys.contains(QKeySequence(key.keyCombination()));
}

void clickOnEnter(QPushButton& button) { button.installEventFilter(new EnterClicks(&button)); }

void passUndoToWindowWhenFieldHasNone(QLineEdit& edit) { edit.installEventFilter(new UndoPassedOn(&edit)); }

void giveMenuBarToKeyboard(QMainWindow& window)
{
    QMenuBar* menuBar = window.menuBar();
    auto* style = new KeyboardMenuBarStyle;
    style->setParent(menuBar);
    menuBar->setStyle(style);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, &window, [&window] { toggleMenuBarKeyboardMode(window); });
}

FocusKept::FocusKept() : focused_(QApplication::focusWidget()) {}

FocusKept::~FocusKept()
{
    if (focused_ && focused_->isVisible() && !focused_->hasFocus())
        focused_->setFocus(Qt::OtherFocusReason);
}

}  // namespace kurvix
