// SPDX-License-Identifier: MIT
#include "resources/Drawn.h"

#include "resources/cards/cards.h"
#include "resources/cards/icon.h"
#include "resources/rules/Pictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace art
{

bool drawnAtBuildTime(qreal ratio)
{
    return ratio == 1.0 || ratio == 2.0;
}

QImage drawnAt(const QString& path, qreal ratio)
{
    if (path == QLatin1String(":/art/cards.png"))
        return drawSheet(ratio);
    if (path == QLatin1String(":/art/rules.png"))
        return ensureFonts() ? paintRules(ratio) : QImage();
    if (path == QLatin1String(":/art/emblem.png"))
        return paintEmblem(ratio);
    return {};
}

QList<QImage> drawnIconSizes(qreal ratio, int largest)
{
    QList<QImage> icons;
    if (drawnAtBuildTime(ratio))
        return icons;
    // The sizes desktops ask for, in logical pixels, at the screen's density.
    for (int logical : {16, 22, 24, 32, 48, 64, 128}) {
        const int size = qRound(logical * ratio);
        if (size > largest)
            break;
        if (std::ranges::find(BuiltInIconSizes, size) == std::end(BuiltInIconSizes))
            icons << drawIcon(size);
    }
    return icons;
}

void drawPicture(QPainter& painter, const QImage& picture)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() <= QTransform::TxTranslate && picture.devicePixelRatio() == 1.0 &&
        device.dx() == std::round(device.dx()) && device.dy() == std::round(device.dy())) {
        painter.drawImage(QPoint(0, 0), picture);
        return;
    }
    const QPointF origin = device.map(QPointF(0, 0));
    const QPoint pixel(qRound(origin.x()), qRound(origin.y()));
    painter.save();
    // The world transform that makes the whole one a move to that pixel.
    painter.setWorldTransform(QTransform::fromTranslate(pixel.x(), pixel.y()) * device.inverted() *
                              painter.worldTransform());
    painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture, picture.rect());
    painter.restore();
}

} // namespace art
