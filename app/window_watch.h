// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class QWidget;

namespace kurvix {

// Watches the X events of a top-level window for two things the toolkit does
// not act on: a close request from the window manager (or any program) while
// a modal box blocks the window, which Qt drops, and the window destroyed by
// another program, after which Qt goes on as if it were still there. Every
// close request of the window goes to `closeRequested`, blocked or not, so
// that there is one way of closing. Does nothing on other platforms.
class WindowWatch final : public QAbstractNativeEventFilter {
public:
    WindowWatch(const QWidget& window, std::function<void()> closeRequested, std::function<void()> destroyed);
    ~WindowWatch() override;
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isCloseRequest(const void* clientMessage);

    const QWidget& window_;
    std::function<void()> closeRequested_;
    std::function<void()> destroyed_;
    std::uint32_t protocolsAtom_ = 0;  // interned at the first client message
    std::uint32_t deleteWindowAtom_ = 0;
};

}  // namespace kurvix
