// SPDX-License-Identifier: MIT
#include "app/window_watch.h"

#include <QCoreApplication>
#include <QWidget>

#include "app/window_system.h"

namespace kurvix {

// Joins the application's native event filters for as long as the object lives, sorts each event
// with nativeWindowEvent and hands the two recognised outcomes to the callbacks.
WindowWatch::WindowWatch(const QWidget& window, std::function<void()> closeRequested,
                         std::function<void()> destroyed)
    : window_(window), closeRequested_(std::move(closeRequested)), destroyed_(std::move(destroyed))
{
    if (watchesWindowSystemEvents())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowWatch::~WindowWatch()
{
    // Qt ignores the removal of a filter that was not installed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // internalWinId() is 0 until a native window exists and, unlike winId(), does not create one.
    switch (nativeWindowEvent(eventType, message, window_.internalWinId())) {
    case WindowSystemEvent::closeRequested:
        closeRequested_();
        return true;
    case WindowSystemEvent::destroyed:
        destroyed_();
        return true;
    case WindowSystemEvent::other:
        break;
    }
    return false;
}

}  // namespace kurvix
