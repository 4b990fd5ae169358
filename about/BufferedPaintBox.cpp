// SPDX-License-Identifier: MIT
#include "about/BufferedPaintBox.h"

#include <QApplication>
#include <QExposeEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

TBufferedPaintBox::TBufferedPaintBox(QWidget* parent, const QRect& bounds, TColor colour)
    : QWidget(parent), m_colour(colour)
{
    setGeometry(bounds);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
    const qreal dpr = qApp->devicePixelRatio();
    m_pixels = QImage(bounds.size() * dpr, QImage::Format_RGB32);
    m_pixels.setDevicePixelRatio(dpr);
    m_pixels.fill(ToQColor(colour));
    m_canvas =
        std::make_unique<TCanvas>(&m_pixels, QPoint(0, 0), QRect(QPoint(0, 0), bounds.size()),
                                  [this](QRect r) { update(r); });
}

void TBufferedPaintBox::wipe(const QRegion& area)
{
    if (area.isEmpty())
        return;
    QPainter p(&m_pixels);
    for (const QRect& r : area)
        p.fillRect(r, ToQColor(m_colour));
    p.end();
    update(area);
}

void TBufferedPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), m_pixels);
}

void TBufferedPaintBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The toolkit keeps a copy of the window and puts that back when it is
    // uncovered, with no repaint; only the window's expose events tell.
    QWindow* window = this->window()->windowHandle();
    if (window && window != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        window->installEventFilter(this);
        m_watchedWindow = window;
    }
}

bool TBufferedPaintBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Expose) {
        // The exposed area is what this needs, and Qt 6 still fills it in;
        // its accessor is only marked as one to move away from.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion exposed = static_cast<QExposeEvent*>(event)->region();
        QT_WARNING_POP
        const QPoint at = mapTo(window(), QPoint(0, 0));
        wipe(exposed.translated(-at) & rect());
    }
    return QWidget::eventFilter(watched, event);
}
