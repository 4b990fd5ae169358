// SPDX-License-Identifier: MIT
#include "platform/FixedSize.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

void TFixedSize::screenChanged()
{
    QWindow* window = m_window->windowHandle();
    const QSize fixed = m_window->minimumSize();
    if (!window || fixed != m_window->maximumSize())
        return;
    // Qt reads the window's logical size back from its device size at the
    // new ratio. Resizing the native window to the fixed size at that ratio
    // sends the window manager the size hints worked out at it too, first.
    if (window->size() != fixed)
        window->resize(fixed);
}
