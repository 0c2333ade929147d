// SPDX-License-Identifier: MIT
#include "app/window_system.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

namespace kurvix {

namespace {

// The program's connection to the X server, or null on another Qt platform
// (offscreen, say).
xcb_connection_t* xConnection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::uint32_t internAtom(xcb_connection_t* connection, std::string_view name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

bool isCloseRequest(const xcb_client_message_event_t& message)
{
    // Interned at the first client message, for the program's one connection.
    static std::uint32_t protocolsAtom = XCB_ATOM_NONE;
    static std::uint32_t deleteWindowAtom = XCB_ATOM_NONE;
    if (message.format != 32)
        return false;
    if (protocolsAtom == XCB_ATOM_NONE) {
        protocolsAtom = internAtom(xConnection(), "WM_PROTOCOLS");
        deleteWindowAtom = internAtom(xConnection(), "WM_DELETE_WINDOW");
    }
    return message.type == protocolsAtom && message.data.data32[0] == deleteWindowAtom;
}

}  // namespace

bool watchesWindowSystemEvents() { return xConnection() != nullptr; }

WindowSystemEvent nativeWindowEvent(const QByteArray& eventType, const void* message, WId window)
{
    if (eventType != "xcb_generic_event_t" || window == 0)
        return WindowSystemEvent::other;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
    case XCB_CLIENT_MESSAGE: {
        const auto* clientMessage = reinterpret_cast<const xcb_client_message_event_t*>(event);
        return clientMessage->window == window && isCloseRequest(*clientMessage) ? WindowSystemEvent::closeRequested
                                                                                  : WindowSystemEvent::other;
    }
    case XCB_DESTROY_NOTIFY:
        return reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window
                   ? WindowSystemEvent::destroyed
                   : WindowSystemEvent::other;
    default:
        return WindowSystemEvent::other;
    }
}

// Flushing only hands the requests to the X server, which draws them whenever
// it gets to them. A request that needs an answer is answered only after all
// earlier ones have been carried out: a round trip. Events that arrive in the
// meantime stay queued for the event loop.
void waitForWindowSystem()
{
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace kurvix
