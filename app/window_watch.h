// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace kurvix {

// Watches the window system's events of a top-level window for two things the toolkit does
// not act on: a close request from the window manager (or any program) while
// a modal box blocks the window, which Qt drops, and the window destroyed by
// another program, after which Qt goes on as if it were still there. Every
// close request of the window goes to `closeRequested`, blocked or not, so
// that there is one way of closing. Does nothing where the window system
// needs no watching (see window_system.h).
class WindowWatch final : public QAbstractNativeEventFilter {
public:
    WindowWatch(const QWidget& window, std::function<void()> closeRequested, std::function<void()> destroyed);
    ~WindowWatch() override;
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget& window_;
    std::function<void()> closeRequested_;
    std::function<void()> destroyed_;
};

}  // namespace kurvix
