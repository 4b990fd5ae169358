// SPDX-License-Identifier: MIT
#include "platform/ScreenRatio.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

qreal DeviceRatio(const QWidget* widget)
{
    if (const QWindow* window = widget->window()->windowHandle())
        return window->devicePixelRatio();
    const QScreen* screen = widget->screen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

TScreenRatio::TScreenRatio(QWidget* widget, qreal ratio)
    : QObject(widget), m_widget(widget), m_ratio(ratio)
{
    widget->installEventFilter(this);
}

bool TScreenRatio::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends every widget of a window the internal screen-change event
    // when the window's screen changes; Qt 6.4 has no public one for a
    // widget.
    if (watched == m_widget &&
        (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)) {
        const qreal ratio = DeviceRatio(m_widget);
        if (ratio != m_ratio) {
            m_ratio = ratio;
            emit changed(ratio);
        }
    }
    return QObject::eventFilter(watched, event);
}
