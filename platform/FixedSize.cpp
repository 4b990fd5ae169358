// SPDX-License-Identifier: MIT
#include "platform/FixedSize.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace
{

// Where start lies moved the least into [from, to], or at from when the
// length does not fit.
int into(int start, int length, int from, int to)
{
    return std::max(from, std::min(start, to + 1 - length));
}

} // namespace

TFixedSize::TFixedSize(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool TFixedSize::eventFilter(QObject* watched, QEvent* event)
{
    // The native window is made: its screen can be followed.
    if (watched == m_window && event->type() == QEvent::WinIdChange && m_window->windowHandle())
        connect(m_window->windowHandle(), &QWindow::screenChanged, this, &TFixedSize::screenChanged,
                Qt::UniqueConnection);
    return QObject::eventFilter(watched, event);
}

void TFixedSize::screenChanged(QScreen* screen)
{
    QWindow* window = m_window->windowHandle();
    const QSize fixed = m_window->minimumSize();
    // Qt reads the window's logical size back from its device size at the
    // new ratio.
    if (!window || !screen || fixed != m_window->maximumSize() || window->size() == fixed)
        return;
    // Qt puts a window on the screen that holds its middle. Resized about
    // its middle, the window stays on this screen; resized from a corner,
    // its middle could cross back to the screen it came from, whose ratio
    // would resize it back, and so on for ever.
    QRect placed(QPoint(), fixed);
    placed.moveCenter(window->geometry().center());
    // Frame and all on the screen where it fits.
    const QMargins frame = window->frameMargins();
    const QRect room = screen->availableGeometry().marginsRemoved(frame);
    placed.moveTo(into(placed.left(), placed.width(), room.left(), room.right()),
                  into(placed.top(), placed.height(), room.top(), room.bottom()));
    // The native window resized sends the window manager the size hints
    // worked out at the new ratio too, first.
    window->setGeometry(placed);
}
