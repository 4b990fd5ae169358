// SPDX-License-Identifier: MIT
#include "about/Title.h"

#include "core/Layout.h"
#include "core/Palette.h"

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

} // namespace

TTitle::TTitle(QWidget* parent, const QRect& bounds) : QWidget(parent)
{
    setGeometry(bounds);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
}

void TTitle::ShowFrame(const QString& line1, const QString& line2, std::vector<QColor> colours)
{
    m_line1 = line1;
    m_line2 = line2;
    m_colours = std::move(colours);
    m_wiped = QRegion();
    update();
}

void TTitle::paintEvent(QPaintEvent* event)
{
    const QColor box(palette::Green.Argb());
    QPainter p(this);
    p.setClipRegion(event->region());
    p.fillRect(rect(), box);
    if (!m_colours.empty()) {
        QFont font(titleFace());
        font.setPointSize(layout::TitlePointSize);
        font.setBold(true);
        p.setFont(font);
        const QFontMetrics metrics(font, this);
        // Each letter on a box of the title's green, later letters over
        // earlier ones.
        const auto letter = [&](int x, int y, const QString& text, const QColor& colour) {
            p.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), box);
            p.setPen(colour);
            p.drawText(QPoint(x, y + metrics.ascent()), text);
        };
        for (int i = 0; i < static_cast<int>(m_colours.size()); ++i) {
            letter(layout::TitleLine1Pitch * i, 0, m_line1.mid(i, 1), m_colours[i]);
            if (i < layout::TitleLine2Characters && i < m_line2.size())
                letter(layout::TitleLine2Pitch * i, layout::TitleLine2Top, m_line2.mid(i, 1),
                       m_colours[i]);
        }
    }
    for (const QRect& r : m_wiped)
        p.fillRect(r, box);
}

void TTitle::showEvent(QShowEvent* event)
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
        if (!wiped.isEmpty()) {
            m_wiped += wiped;
            update(wiped);
        }
    }
    return QWidget::eventFilter(watched, event);
}
