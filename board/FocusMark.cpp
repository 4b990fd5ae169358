// SPDX-License-Identifier: MIT
#include "board/FocusMark.h"

#include "core/Palette.h"

#include <QPainter>

TFocusMark::TFocusMark(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TFocusMark::Surround(const QRect& cell)
{
    setGeometry(cell.adjusted(-Thickness, -Thickness, Thickness, Thickness));
}

void TFocusMark::paintEvent(QPaintEvent*)
{
    // Yellow dashes over a black frame: whichever the background, one of
    // the two colours contrasts with it.
    QPainter p(this);
    const QRectF frame = QRectF(rect()).adjusted(Thickness / 2.0, Thickness / 2.0, -Thickness / 2.0,
                                                 -Thickness / 2.0);
    QPen pen(QColor::fromRgb(palette::Black.Argb()), Thickness, Qt::SolidLine, Qt::SquareCap,
             Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(frame);
    pen.setColor(QColor::fromRgb(palette::Yellow.Argb()));
    pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawRect(frame);
}
