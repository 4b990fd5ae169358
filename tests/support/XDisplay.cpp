// SPDX-License-Identifier: MIT
#include "XDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace xdisplay
{
namespace
{

Display* display()
{
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

void flush()
{
    XSync(display(), False);
}

QString windowName(Window w)
{
    Display* d = display();
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString name;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(count));
        XFree(data);
    }
    return name;
}

void collect(Window w, const QString& title, QList<unsigned long>& out)
{
    if (windowName(w) == title) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display(), w, &attributes) && attributes.map_state == IsViewable)
            out.append(w);
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display(), w, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            collect(children[i], title, out);
        if (children)
            XFree(children);
    }
}

} // namespace

void MoveTo(QPoint global)
{
    XTestFakeMotionEvent(display(), -1, global.x(), global.y(), CurrentTime);
    flush();
    Settle(20);
}

void Press(Button button)
{
    XTestFakeButtonEvent(display(), button, True, CurrentTime);
    flush();
    Settle(20);
}

void Release(Button button)
{
    XTestFakeButtonEvent(display(), button, False, CurrentTime);
    flush();
    Settle(20);
}

void Click(QPoint global, Button button)
{
    MoveTo(global);
    Press(button);
    Release(button);
    Settle();
}

void DoubleClick(QPoint global)
{
    MoveTo(global);
    XTestFakeButtonEvent(display(), Left, True, CurrentTime);
    XTestFakeButtonEvent(display(), Left, False, CurrentTime);
    XTestFakeButtonEvent(display(), Left, True, CurrentTime);
    XTestFakeButtonEvent(display(), Left, False, CurrentTime);
    flush();
    Settle();
}

void Key(unsigned long keysym, std::initializer_list<unsigned long> modifiers)
{
    Display* d = display();
    for (unsigned long m : modifiers)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, m), True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(d, keysym);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, *it), False, CurrentTime);
    flush();
    Settle();
}

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    } while (timer.elapsed() < ms);
}

bool WaitFor(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

QImage Grab(const QRect& global)
{
    Display* d = display();
    flush();
    XImage* image = XGetImage(d, DefaultRootWindow(d), global.x(), global.y(),
                              static_cast<unsigned>(global.width()),
                              static_cast<unsigned>(global.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage out(global.size(), QImage::Format_RGB32);
    for (int y = 0; y < global.height(); ++y)
        for (int x = 0; x < global.width(); ++x)
            out.setPixel(x, y, 0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFFu));
    XDestroyImage(image);
    return out;
}

QList<unsigned long> FindWindows(const QString& title)
{
    QList<unsigned long> out;
    collect(DefaultRootWindow(display()), title, out);
    return out;
}

QRect WindowRect(unsigned long window)
{
    Display* d = display();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

QList<QImage> OfferedIcons(unsigned long window)
{
    Display* d = display();
    QList<QImage> icons;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_ICON", False), 0, 1 << 20, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data) {
        // Width, height, then the ARGB pixels, each in a long of its own.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i + 1 < count;) {
            const int width = int(values[i]), height = int(values[i + 1]);
            i += 2;
            QImage icon(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width && i < count; ++x)
                    icon.setPixel(x, y, QRgb(values[i++]));
            icons << icon;
        }
        XFree(data);
    }
    return icons;
}

void CloseWindow(unsigned long window)
{
    Display* d = display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &event);
    flush();
}

} // namespace xdisplay
