// SPDX-License-Identifier: MIT
#include "platform/Panel.h"

#include "platform/Types.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{

// The classic button-face shading, fixed rather than taken from the desktop
// theme, so that the panel looks the same everywhere.
const QColor Highlight(255, 255, 255);
const QColor Shadow(128, 128, 128);

// One bevel of the given width inside r; r shrinks by it.
void drawBevel(QPainter& p, QRect& r, TBevelCut cut, int width)
{
    if (cut == TBevelCut::bvNone)
        return;
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        if (cut != TBevelCut::bvSpace) {
            const bool lowered = cut == TBevelCut::bvLowered;
            const QColor& top = lowered ? Shadow : Highlight;
            const QColor& bottom = lowered ? Highlight : Shadow;
            // Top and left edges first; the bottom and right edges take the
            // two corners they share with them.
            p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), top);
            p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), top);
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottom);
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottom);
        }
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TPanel::SetColor(TColor colour)
{
    m_colour = colour;
    update();
}

void TPanel::SetBevels(TBevelCut outer, TBevelCut inner, int bevelWidth, int borderWidth)
{
    m_outer = outer;
    m_inner = inner;
    m_bevelWidth = bevelWidth;
    m_borderWidth = borderWidth;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(m_colour));
    QRect r = rect();
    drawBevel(p, r, m_outer, m_bevelWidth);
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    drawBevel(p, r, m_inner, m_bevelWidth);
}

void TPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
    }
}
