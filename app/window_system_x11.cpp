#include "app/window_system.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace kurvix {

xcb_connection_t* xConnection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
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
