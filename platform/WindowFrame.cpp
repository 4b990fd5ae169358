// SPDX-License-Identifier: MIT
#include "platform/WindowFrame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <vector>
#include <xcb/xcb.h>
// Last: its macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace
{

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::vector<std::uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type)
{
    std::vector<std::uint32_t> values;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// True when a window manager that answers frame requests runs; its check
// window must name itself, or the root's note is left over from one gone.
bool frameRequestsAnswered(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = internAtom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto wm = property32(c, root, check, XCB_ATOM_WINDOW);
    if (wm.empty() || property32(c, wm[0], check, XCB_ATOM_WINDOW) != wm)
        return false;
    const auto supported = property32(c, root, internAtom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const xcb_atom_t request = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

// A connection of our own to Qt's X server, on which the answer
// is waited for: Qt reads its own connection's events on a thread
// of its own, so they cannot be waited for there.
struct Listener {
    xcb_connection_t* Connection = nullptr;
    xcb_window_t Root = XCB_WINDOW_NONE;
    xcb_atom_t Request = XCB_ATOM_NONE;
    xcb_atom_t Extents = XCB_ATOM_NONE;

    explicit Listener(const char* display)
    {
        xcb_connection_t* c = xcb_connect(display, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return;
        }
        Connection = c;
        Root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        Request = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
        Extents = internAtom(c, "_NET_FRAME_EXTENTS");
    }
    ~Listener()
    {
        if (Connection)
            xcb_disconnect(Connection);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
};

// Opened the first time a frame is asked for; nullptr if it cannot be.
Listener* listener()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return nullptr;
    // The display Qt was told to use, which need not be $DISPLAY.
    static Listener opened(x11->display() ? DisplayString(x11->display()) : nullptr);
    return opened.Connection ? &opened : nullptr;
}

// How long a window manager that says it answers may take to.
constexpr std::chrono::milliseconds AnswerTime{1000};

} // namespace

TWindowFrame::TWindowFrame(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

TWindowFrame::~TWindowFrame()
{
    if (m_asked == Asked::Pending)
        stopListening();
}

void TWindowFrame::request()
{
    if (m_asked != Asked::Not || !m_window->internalWinId() ||
        m_window->testAttribute(Qt::WA_Mapped))
        return;
    m_asked = Asked::Done;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* own = x11->connection();
    // Round trips on Qt's connection: the window it has just
    // made exists on the server before the other connection names it.
    if (!frameRequestsAnswered(own, xcb_setup_roots_iterator(xcb_get_setup(own)).data->root))
        return;
    Listener* l = listener();
    if (!l)
        return;
    const auto id = static_cast<xcb_window_t>(m_window->internalWinId());
    // Told of the window's property changes before the request goes.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(l->Connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = l->Request;
    xcb_send_event(l->Connection, 0, l->Root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(l->Connection);
    m_askedFor = id;
    m_asked = Asked::Pending;
}

void TWindowFrame::stopListening()
{
    m_asked = Asked::Done;
    Listener* l = listener();
    if (!l)
        return;
    const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(l->Connection, m_askedFor, XCB_CW_EVENT_MASK, &none);
    xcb_flush(l->Connection);
}

void TWindowFrame::Expect()
{
    if (m_window->testAttribute(Qt::WA_Mapped))
        return;
    // Making the native window asks for its frame. A window with an owner
    // asked for its id would make every other child of the owner native too.
    const bool siblings = QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    m_window->winId();
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, siblings);
    request();
    if (m_asked != Asked::Pending)
        return;
    Listener* l = listener();
    if (!l)
        return;
    xcb_connection_t* c = l->Connection;
    // The answer is the property set on the window, whose change the
    // server reports; a busy machine may take a while to get there.
    const auto deadline = std::chrono::steady_clock::now() + AnswerTime;
    bool answered = false;
    while (!answered && !xcb_connection_has_error(c)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
                const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
                answered =
                    answered || (change->window == m_askedFor && change->atom == l->Extents &&
                                 change->state == XCB_PROPERTY_NEW_VALUE);
            }
            std::free(event);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (answered || left.count() <= 0)
            break;
        pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&readable, 1, static_cast<int>(left.count()));
    }
    if (answered) {
        const auto v = property32(c, m_askedFor, l->Extents, XCB_ATOM_CARDINAL);
        if (v.size() == 4)
            m_planned = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]),
                                 static_cast<int>(v[1]), static_cast<int>(v[3]));
    }
    stopListening();
}

QMargins TWindowFrame::Margins() const
{
    const QRect inner = m_window->geometry(), outer = m_window->frameGeometry();
    const QMargins placed(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
    return placed.isNull() ? m_planned : placed;
}

void TWindowFrame::MoveTo(QPoint p)
{
    const QMargins frame = Margins();
    // move() adds the frame Qt already knows of; none before mapping.
    const QPoint known = m_window->geometry().topLeft() - m_window->pos();
    m_window->move(p + QPoint(frame.left(), frame.top()) - known);
}

bool TWindowFrame::Placed() const
{
    if (m_settled || m_planned.isNull())
        return true;
    const QMargins real =
        m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
    return !real.isNull() && real == m_planned;
}

void TWindowFrame::settle()
{
    if (m_settled || m_planned.isNull() || !m_window->windowHandle())
        return;
    const QMargins real = m_window->windowHandle()->frameMargins();
    // Until the window manager has framed the window, what Qt reads
    // back may still be the promise itself: looked at again on later events.
    if (real.isNull() || real == m_planned)
        return;
    m_settled = true;
    // A window manager may draw a frame other than the one it promised (a
    // fixed-size window loses its resize handle). The game only places
    // windows by their middle, so keep the middle where it was meant to be.
    const QRect inner = m_window->geometry();
    const QPoint drift = inner.marginsAdded(m_planned).center() - inner.marginsAdded(real).center();
    if (!drift.isNull())
        m_window->move(m_window->pos() + drift);
}

bool TWindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::WinIdChange:
        request();
        break;
    case QEvent::Move:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest:
        // Shown without being placed first: the answer is not needed now.
        if (m_asked == Asked::Pending && m_window->testAttribute(Qt::WA_Mapped))
            stopListening();
        settle();
        break;
    case QEvent::WindowStateChange:
        // A window drawing its own frame (Qt on Wayland) shows a maximise
        // button even on a window of fixed size; the window cannot grow, so
        // it stays as it is rather than be marked maximised.
        if ((m_window->windowState() & Qt::WindowMaximized) &&
            m_window->minimumSize() == m_window->maximumSize())
            m_window->setWindowState(m_window->windowState() & ~Qt::WindowMaximized);
        break;
    default:
        break;
    }
    return false;
}
