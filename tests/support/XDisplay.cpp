// SPDX-License-Identifier: MIT
#include "XDisplay.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

#include <bitset>
#include <cstdlib>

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

// The program's own connection to the server.
xcb_connection_t* toolkit()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A round trip on the program's connection: the server has carried out every
// request the program made before it (windows mapped, moved, drawn, focused).
void syncToolkit()
{
    if (xcb_connection_t* c = toolkit())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

constexpr int HangMs = 60000;

// Sees the markers Handled() sends. Each is a key press, so that a pass of
// the event loop that holds input back holds the marker back with the input
// before it; it goes to a hidden window of the program's own that no input
// can close, and is taken out of the stream before Qt sees it.
class MarkerFilter : public QAbstractNativeEventFilter
{
public:
    MarkerFilter()
    {
        xcb_connection_t* c = toolkit();
        window = xcb_generate_id(c);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        syncToolkit();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_KEY_PRESS)
            return false;
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (key->event != window)
            return false;
        seen = key->time;
        return true;
    }

    xcb_window_t window = 0;
    quint32 sent = 0, seen = 0;
};

MarkerFilter& markers()
{
    static MarkerFilter filter;
    return filter;
}

std::bitset<32> held; // the buttons this program holds down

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

namespace raw
{

void Move(QPoint global)
{
    syncToolkit();
    XTestFakeMotionEvent(display(), -1, global.x(), global.y(), CurrentTime);
}

void Button(int button, bool down)
{
    // Letting go of a button that is not down sends nothing.
    if (!down && !held.test(static_cast<std::size_t>(button)))
        return;
    syncToolkit();
    XTestFakeButtonEvent(display(), static_cast<unsigned>(button), down, CurrentTime);
    held.set(static_cast<std::size_t>(button), down);
}

void Key(unsigned long keysym, bool down)
{
    syncToolkit();
    Display* d = display();
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, keysym), down, CurrentTime);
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

void Send()
{
    flush();
}

void ReleaseButtons()
{
    for (std::size_t b = 1; b < held.size(); ++b)
        if (held.test(b))
            Button(int(b), false);
}

QString KeyName(unsigned long keysym)
{
    return QString::fromLatin1(XKeysymToString(keysym));
}

} // namespace raw

namespace
{

// Sends a marker behind everything sent so far and runs the event loop until
// the program has seen it.
void roundTrip()
{
    if (!toolkit()) { // no windows here to handle anything
        flush();
        return;
    }
    MarkerFilter& filter = markers();
    // What the program asked of the server comes first too: the events its
    // requests bring back (exposures of a window uncovered) come before the
    // marker.
    syncToolkit();
    const quint32 serial = ++filter.sent;
    XKeyEvent marker{};
    marker.type = KeyPress;
    marker.display = display();
    marker.window = filter.window;
    marker.root = DefaultRootWindow(display());
    marker.time = serial;
    marker.same_screen = True;
    // Sent on the connection the input went out on, so the server passes it
    // on behind that input.
    XSendEvent(display(), filter.window, False, NoEventMask, reinterpret_cast<XEvent*>(&marker));
    flush();
    const QDeadlineTimer deadline(HangMs);
    QTimer wake; // a lost marker must not block the loop for ever
    wake.start(1000);
    while (filter.seen < serial) {
        if (deadline.hasExpired())
            qFatal("the program did not handle input sent %d s ago", HangMs / 1000);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

void Handled()
{
    roundTrip();
    Drawn();
}

void Drawn()
{
    // Paints owed now; then what hiding or moving windows uncovered comes
    // back from the server and is painted too.
    QCoreApplication::sendPostedEvents();
    roundTrip();
    QCoreApplication::sendPostedEvents();
    syncToolkit();
}

unsigned long FocusWindow()
{
    syncToolkit();
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display(), &focus, &revert);
    return focus;
}

void MoveTo(QPoint global)
{
    raw::Move(global);
    Handled();
}

void Press(Button button)
{
    raw::Button(button, true);
    Handled();
}

void Release(Button button)
{
    raw::Button(button, false);
    Handled();
}

void Click(QPoint global, Button button)
{
    MoveTo(global);
    Press(button);
    Release(button);
}

void DoubleClick(QPoint global)
{
    MoveTo(global);
    for (int i = 0; i < 2; ++i) {
        raw::Button(Left, true);
        raw::Button(Left, false);
    }
    Handled();
}

void Key(unsigned long keysym, std::initializer_list<unsigned long> modifiers)
{
    raw::Tap(keysym, modifiers);
    Handled();
}

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(ms);
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

QImage Grab(const QRect& global)
{
    Display* d = display();
    syncToolkit();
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

std::optional<QMargins> FrameExtents(unsigned long window)
{
    Display* d = display();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<QMargins> extents;
    if (XGetWindowProperty(d, window, XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (format == 32 && count == 4) {
            const auto* v = reinterpret_cast<const long*>(data);
            extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        }
        XFree(data);
    }
    return extents;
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

void MoveWindow(unsigned long window, QPoint global)
{
    XMoveWindow(display(), window, global.x(), global.y());
    flush();
}

} // namespace xdisplay
