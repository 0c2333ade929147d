// SPDX-License-Identifier: MIT
#include "app/sleeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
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

// Drops the user's input while it is installed on the application.
class InputSwallower final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return isUserInput(event->type()); }
};

}  // namespace

// QEventLoop::ExcludeUserInputEvents would keep the input for afterwards, but
// on X11 it holds back the window manager's close requests as well, so the
// input is dropped instead.
void EventLoopSleeper::sleepFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    // A coarse timer may fire up to 5 % early.
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    InputSwallower swallower;
    QCoreApplication::instance()->installEventFilter(&swallower);
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
    QCoreApplication::instance()->removeEventFilter(&swallower);
}

void EventLoopSleeper::wake()
{
    if (loop_)
        loop_->quit();
}

}  // namespace kurvix
