// SPDX-License-Identifier: MIT
#include "about/Title.h"

#include "core/Layout.h"
#include "resources/QtPalette.h"

#include <QApplication>
#include <QExposeEvent>
#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace
{

// The heavy face where it is installed; elsewhere the boldest common sans
// with Cyrillic letters, since the desktop's fallback for an unknown name is
// often a light face.
const QString& titleFace()
{
    static const QString face = [] {
        const QString wanted = QStringLiteral("Arial Black");
        return QFontDatabase::hasFamily(wanted) ? wanted : QStringLiteral("DejaVu Sans");
    }();
    return face;
}

QColor boxColour()
{
    return ToQColor(palette::Green);
}

} // namespace

TTitle::TTitle(QWidget* parent, const QRect& bounds) : QLabel(parent)
{
    setGeometry(bounds);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    const qreal dpr = qApp->devicePixelRatio();
    m_picture = QImage(bounds.size() * dpr, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(dpr);
    m_picture.fill(boxColour());
}

void TTitle::ShowFrame(const QString& line1, const QString& line2, std::vector<QColor> colours)
{
    QPainter p(&m_picture);
    QFont font(titleFace());
    font.setPointSize(layout::TitlePointSize);
    font.setBold(true);
    p.setFont(font);
    const QFontMetrics metrics(font, &m_picture);
    // Each letter on a box of the title's green, later letters over earlier
    // ones.
    const auto letter = [&](int x, int y, const QString& text, const QColor& colour) {
        p.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), boxColour());
        p.setPen(colour);
        p.drawText(QPoint(x, y + metrics.ascent()), text);
    };
    for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
        letter(layout::TitleLine1Pitch * i, 0, line1.mid(i, 1), colours[i]);
        if (i < layout::TitleLine2Characters && i < line2.size())
            letter(layout::TitleLine2Pitch * i, layout::TitleLine2Top, line2.mid(i, 1), colours[i]);
    }
    p.end();
    update();
}

void TTitle::wipe(const QRegion& area)
{
    QPainter p(&m_picture);
    for (const QRect& r : area)
        p.fillRect(r, boxColour());
    p.end();
    update(area);
}

void TTitle::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), m_picture);
}

void TTitle::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    // Qt keeps a copy of the window and puts that back when it is
    // uncovered, with no repaint; only the window's expose events tell.
    QWindow* window = this->window()->windowHandle();
    if (window && window != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        window->installEventFilter(this);
        m_watchedWindow = window;
    }
}

bool TTitle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Expose) {
        // The exposed area is what this needs, and Qt 6 still fills it in;
        // its accessor is only marked as one to move away from.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion exposed = static_cast<QExposeEvent*>(event)->region();
        QT_WARNING_POP
        const QRegion wiped = exposed.translated(-mapTo(window(), QPoint(0, 0))) & rect();
        if (!wiped.isEmpty())
            wipe(wiped);
    }
    return QLabel::eventFilter(watched, event);
}
