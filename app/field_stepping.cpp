// SPDX-License-Identifier: MIT
#include "app/field_stepping.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <cstdlib>

namespace kurvix {

namespace {

// Turns key presses and wheel movement in a line edit into calls of a step function.
// stepOnArrowsAndWheel installs a Stepper as the field's event filter and makes the field its
// parent, so both go together. The filter gets a key's units from unitsOfKey and lets keys worth 0
// through to the field.
int unitsOfKey(const QKeyEvent& key)
{
    // Arrows on the keypad carry KeypadModifier, so it is masked out; Shift+Up still gives 0 and
    // stays the field's own.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (key.key()) {
    case Qt::Key_Up: return 1;
    case Qt::Key_Down: return -1;
    case Qt::Key_PageUp: return 10;
    case Qt::Key_PageDown: return -10;
    default: return 0;
    }
}

class Stepper final : public QObject {
public:
    Stepper(QObject* parent, std::function<void(int)> step) : QObject(parent), step_(std::move(step)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int units = unitsOfKey(*static_cast<const QKeyEvent*>(event));
            if (units != 0)
                step_(units);
            return units != 0;
        }
        if (event->type() == QEvent::Wheel) {
            turned_ += static_cast<const QWheelEvent*>(event)->angleDelta().y();
            // Division truncates toward zero, so the remainder keeps its sign: at 120 a notch,
            // three turns of 50 make one step and leave 30.
            const int notches = turned_ / QWheelEvent::DefaultDeltasPerStep;
            turned_ -= notches * QWheelEvent::DefaultDeltasPerStep;
            for (int i = 0; i < std::abs(notches); ++i)
                step_(notches > 0 ? 1 : -1);
            return true;
        }
        return false;
    }

private:
    std::function<void(int)> step_;
    int turned_ = 0;  // the wheel's turn not yet a whole notch, in eighths of a degree
};

}  // namespace

void stepOnArrowsAndWheel(QLineEdit& edit, std::function<void(int units)> step)
{
    edit.installEventFilter(new Stepper(&edit, std::move(step)));
}

}  // namespace kurvix
