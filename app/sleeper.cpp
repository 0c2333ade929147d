// SPDX-License-Identifier: MIT
#include "app/sleeper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

namespace kurvix {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Drops the user's input while it is installed on the application; Escape
// pressed, when asked, ends the sleep.
class InputSwallower final : public QObject {
public:
    InputSwallower(QEventLoop& loop, bool escapeWakes) : loop_(loop), escapeWakes_(escapeWakes) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // A box opened during the pause (the question a close request asks)
        // is answered within it: its input, Escape included, is not the
        // pause's.
        if (QApplication::activeModalWidget() != nullptr)
            return false;
        if (escapeWakes_ && event->type() == QEvent::KeyPress &&
            static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            escaped = true;
            loop_.quit();
        }
        return isUserInput(event->type());
    }

    bool escaped = false;

private:
    QEventLoop& loop_;
    bool escapeWakes_;
};

}  // namespace

// QEventLoop::ExcludeUserInputEvents would keep the input for afterwards, but
// on X11 it holds back the window manager's close requests as well, so the
// input is dropped instead.
void EventLoopSleeper::sleepFor(std::chrono::milliseconds duration) { sleep(duration, false); }

bool EventLoopSleeper::sleepUnlessEscaped(std::chrono::milliseconds duration) { return sleep(duration, true); }

bool EventLoopSleeper::sleep(std::chrono::milliseconds duration, bool escapeWakes)
{
    QEventLoop loop;
    // A coarse timer may fire up to 5 % early.
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    InputSwallower swallower(loop, escapeWakes);
    QCoreApplication::instance()->installEventFilter(&swallower);
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
    QCoreApplication::instance()->removeEventFilter(&swallower);
    return swallower.escaped;
}

void EventLoopSleeper::wake()
{
    if (loop_)
        loop_->quit();
}

}  // namespace kurvix
