// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/Application.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace
{

// X window managers tell a window its frame only once it is mapped, unless
// asked beforehand (_NET_REQUEST_FRAME_EXTENTS). Asking lets a window be placed
// by its outer size where it first appears, instead of jumping there after.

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

// The frame the window manager will put around window, or none when there
// is no window manager, no X11, or no answer in time.
QMargins frameBeforeMapping(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (!frameRequestsAnswered(c, root))
        return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    // The answer is a property on the window; a busy machine may take a while.
    for (int tries = 0; tries < 500; ++tries) {
        const auto values = property32(c, id, extents, XCB_ATOM_CARDINAL);
        if (values.size() == 4)
            return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
                            static_cast<int>(values[1]), static_cast<int>(values[3]));
        QThread::msleep(2);
    }
    return {};
}

} // namespace

TForm::TForm(QWidget* parent) : QMainWindow(parent), m_client(new QWidget(this))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setCentralWidget(m_client);
    m_client->setAutoFillBackground(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TForm::~TForm()
{
    if (Application)
        Application->FormDestroyed(this);
}

void TForm::SetColor(TColor colour)
{
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    m_client->setPalette(pal);
}

void TForm::SetClientSize(int width, int height)
{
    m_client->setFixedSize(width, height);
}

QMargins TForm::outerMargins() const
{
    const QRect inner = geometry(), outer = frameGeometry();
    const QMargins placed(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!placed.isNull())
        return placed;
    if (!m_frameAsked && !testAttribute(Qt::WA_Mapped)) {
        m_frameAsked = true;
        m_plannedFrame = frameBeforeMapping(const_cast<TForm*>(this));
    }
    return m_plannedFrame;
}

void TForm::settleFrame()
{
    if (m_frameSettled || m_plannedFrame.isNull() || !windowHandle())
        return;
    const QMargins real = windowHandle()->frameMargins();
    // Until the window manager has framed the window, what the toolkit reads
    // back may still be the promise itself: looked at again on later events.
    if (real.isNull() || real == m_plannedFrame)
        return;
    m_frameSettled = true;
    // A window manager may draw a frame other than the one it promised (a
    // fixed-size window loses its resize handle). The game only places
    // windows by their middle, so keep the middle where it was meant to be.
    const QRect inner = geometry();
    const QPoint drift =
        inner.marginsAdded(m_plannedFrame).center() - inner.marginsAdded(real).center();
    if (!drift.isNull())
        move(pos() + drift);
}

void TForm::moveFrameTo(QPoint p)
{
    const QMargins frame = outerMargins();
    // move() adds the frame the toolkit already knows of; none before mapping.
    const QPoint known = geometry().topLeft() - pos();
    move(p + QPoint(frame.left(), frame.top()) - known);
}

int TForm::Left() const
{
    return geometry().x() - outerMargins().left();
}

int TForm::Top() const
{
    return geometry().y() - outerMargins().top();
}

int TForm::Width() const
{
    const QMargins frame = outerMargins();
    const int inner = isVisible() ? geometry().width() : m_client->width();
    return inner + frame.left() + frame.right();
}

int TForm::InnerHeight() const
{
    if (isVisible())
        return geometry().height();
    return m_client->height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0);
}

int TForm::Height() const
{
    const QMargins frame = outerMargins();
    return InnerHeight() + frame.top() + frame.bottom();
}

void TForm::SetLeft(int left)
{
    moveFrameTo(QPoint(left, Top()));
}

void TForm::SetTop(int top)
{
    moveFrameTo(QPoint(Left(), top));
}

void TForm::RepaintNow()
{
    // A window not shown yet has nothing on the screen to repaint.
    if (!isVisible())
        return;
    // The client area only; the menu bar is the frame's and the game never
    // draws over it.
    m_client->repaint();
}

void TForm::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    // Owned by the main window, so that the window system keeps it above that
    // window; on Wayland it is also what places the dialog over its owner.
    QWidget* owner = Application ? Application->MainForm() : nullptr;
    if (owner && owner != this) {
        // And it shows its owner's icon.
        if (!testAttribute(Qt::WA_SetWindowIcon))
            setWindowIcon(owner->windowIcon());
        if (owner->windowHandle()) {
            winId();
            windowHandle()->setTransientParent(owner->windowHandle());
        }
    }
    show();
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec();
    m_modalLoop = nullptr;
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate ||
        event->type() == QEvent::UpdateRequest)
        settleFrame();
    // A window drawing its own frame (Qt on Wayland) shows a maximise button
    // even on a window of fixed size; the window cannot grow, so it stays
    // as it is rather than be marked maximised.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) &&
        minimumSize() == maximumSize())
        setWindowState(windowState() & ~Qt::WindowMaximized);
    return QMainWindow::event(event);
}

void TForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (CentreOnDesktop) {
        if (QScreen* screen = this->screen()) {
            QRect outer = geometry().marginsAdded(outerMargins());
            outer.moveCenter(screen->availableGeometry().center());
            moveFrameTo(outer.topLeft());
        }
    }
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (OnClose)
        OnClose();
    event->accept();
    if (m_modalLoop)
        m_modalLoop->quit();
}
