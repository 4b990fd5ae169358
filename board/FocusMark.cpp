// SPDX-License-Identifier: MIT
#include "board/FocusMark.h"

#include "resources/Drawn.h"
#include "resources/QtPalette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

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
    QRectF outer = rect();
    qreal thickness = Thickness;
    if (const qreal ratio = art::DeviceRatio(p); ratio != std::round(ratio)) {
        // At a ratio such as 1.5, or below 1, the frame is drawn in device
        // pixels, from the pixels the widget's edges fall on and as many
        // whole pixels wide on every side.
        outer = art::DeviceRect(p, rect());
        thickness = std::max(1.0, std::round(Thickness * ratio));
        p.setWorldTransform(p.deviceTransform().inverted() * p.worldTransform());
    }
    const QRectF frame =
        outer.adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2);
    QPen pen(ToQColor(palette::Black), thickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(frame);
    pen.setColor(ToQColor(palette::Yellow));
    pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawRect(frame);
}
