// SPDX-License-Identifier: MIT
#include "platform/Backdrop.h"

#include "resources/Drawn.h"

#include <QPainter>

TBackdrop::TBackdrop(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted here; nothing beneath need be.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBackdrop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect pixels = art::DeviceRect(p, rect());
    p.setWorldTransform(p.deviceTransform().inverted() * p.worldTransform());
    p.fillRect(pixels, palette().window());
}
