// SPDX-License-Identifier: MIT
#include "platform/PictureLabel.h"

#include "resources/Drawn.h"

#include <QPainter>

void TPictureLabel::paintEvent(QPaintEvent* event)
{
    if (pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    art::DrawPicture(p, pixmap().toImage());
}
