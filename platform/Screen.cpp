// SPDX-License-Identifier: MIT
#include "platform/Screen.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

void WaitForScreen()
{
    // Qt sends the X server a window's new pixels without waiting for them
    // to be drawn, and on a busy machine the server may take them only after
    // a pause has begun. A round trip on Qt's own connection returns once
    // the server has carried out every request sent before it. Wayland
    // offers no such wait: the compositor shows a frame when it next
    // composes, whatever the client does.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
