// SPDX-License-Identifier: MIT
#include "RawInput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace rawinput
{
namespace
{

Display* display()
{
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

} // namespace

void Move(QPoint global)
{
    XTestFakeMotionEvent(display(), -1, global.x(), global.y(), CurrentTime);
}

void Button(int button, bool down)
{
    XTestFakeButtonEvent(display(), static_cast<unsigned>(button), down, CurrentTime);
}

void Key(unsigned long keysym, bool down)
{
    Display* d = display();
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, keysym), down, CurrentTime);
}

QString KeyName(unsigned long keysym)
{
    return QString::fromLatin1(XKeysymToString(keysym));
}

void Tap(unsigned long keysym, std::initializer_list<unsigned long> modifiers)
{
    for (unsigned long m : modifiers)
        Key(m, true);
    Key(keysym, true);
    Key(keysym, false);
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        Key(*it, false);
}

void Flush()
{
    // Our own round trip: the server has made the events. A round trip on the
    // toolkit's connection: they stand in its queue before the reply.
    XSync(display(), False);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr)
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QThread::usleep(300);
}

void Sync()
{
    Flush();
    // The toolkit's reader thread moves them on; give it a moment.
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(500);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace rawinput
