// SPDX-License-Identifier: MIT
#include "app/window_watch.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

#include "app/window_system.h"

namespace kurvix {

namespace {

std::uint32_t internAtom(xcb_connection_t* connection, std::string_view name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

}  // namespace

WindowWatch::WindowWatch(const QWidget& window, std::function<void()> closeRequested,
                         std::function<void()> destroyed)
    : window_(window), closeRequested_(std::move(closeRequested)), destroyed_(std::move(destroyed))
{
    if (xConnection())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowWatch::~WindowWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowWatch::isCloseRequest(const void* clientMessage)
{
    const auto* message = static_cast<const xcb_client_message_event_t*>(clientMessage);
    if (message->format != 32)
        return false;
    if (protocolsAtom_ == XCB_ATOM_NONE) {
        protocolsAtom_ = internAtom(xConnection(), "WM_PROTOCOLS");
        deleteWindowAtom_ = internAtom(xConnection(), "WM_DELETE_WINDOW");
    }
    return message->type == protocolsAtom_ && message->data.data32[0] == deleteWindowAtom_;
}

bool WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    const WId window = window_.internalWinId();
    if (eventType != "xcb_generic_event_t" || window == 0)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
    case XCB_CLIENT_MESSAGE:
        if (reinterpret_cast<const xcb_client_message_event_t*>(event)->window != window || !isCloseRequest(event))
            return false;
        closeRequested_();
        return true;
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window != window)
            return false;
        destroyed_();
        return true;
    default:
        return false;
    }
}

}  // namespace kurvix
