// SPDX-License-Identifier: MIT
#include "resources/Drawn.h"

#include "resources/cards/cards.h"
#include "resources/cards/icon.h"
#include "resources/rules/Pictures.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace art
{

// Asks the paint engine for the device really being drawn on. The casts matter because
// devicePixelRatio() is not virtual: only through QImage or QPixmap does the call return the ratio
// the picture itself stores.
qreal deviceRatio(QPainter& painter)
{
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    switch (device->devType()) {
    case QInternal::Image:
        return static_cast<const QImage*>(device)->devicePixelRatio();
    case QInternal::Pixmap:
        return static_cast<const QPixmap*>(device)->devicePixelRatio();
    default:
        return device->devicePixelRatio();
    }
}

QRect deviceRect(QPainter& painter, const QRect& logical)
{
    // The logical point the painter's origin lies on in the device: its
    // transform is a move and Qt's scale.
    const QTransform device = painter.deviceTransform();
    // Dividing by the scale turns the offset back into logical units, and rounding drops the
    // fraction left by whole-pixel placement: at 1.5 an offset of 16 gives 10.67, so 11.
    const QPoint origin(qRound(device.dx() / device.m11()), qRound(device.dy() / device.m22()));
    const qreal ratio = deviceRatio(painter);
    const auto pixel = [ratio](QPoint p) {
        return QPoint(qRound(p.x() * ratio), qRound(p.y() * ratio));
    };
    const QPoint from = pixel(origin + logical.topLeft());
    // Both edges are rounded from the origin, not the size, so neighbours share an edge: at 1.5,
    // with the origin at 0, columns 0 and 1 cover pixels 0-1 and 2. QRect's own bottomRight()
    // would be one short.
    const QPoint to = pixel(origin + logical.topLeft() + QPoint(logical.width(), logical.height()));
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
}

bool drawnAtBuildTime(qreal ratio)
{
    return ratio == 1.0 || ratio == 2.0;
}

QImage drawnAt(const QString& path, qreal ratio)
{
    if (path == QLatin1String(":/art/cards.png"))
        return drawSheet(ratio);
    // The fonts must be in place before the rules are painted.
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
        // The sizes ascend, so the first one too large ends the search: at 1.5 with largest 64, 48
        // becomes 72 and stops it.
        if (size > largest)
            break;
        if (std::ranges::find(BuiltInIconSizes, size) == std::end(BuiltInIconSizes))
            icons << drawIcon(size);
    }
    return icons;
}

void scaleExactly(QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    const qreal ratio = deviceRatio(painter);
    const QTransform exact =
        QTransform::fromScale(ratio, ratio)
            .translate(qRound(device.dx() / device.m11()), qRound(device.dy() / device.m22()));
    // The painter still applies its own device scale after the world transform. The inverse times
    // the old world transform cancels that scale, leaving exactly the wanted mapping.
    painter.setWorldTransform(exact * device.inverted() * painter.worldTransform());
}

void drawPicture(QPainter& painter, const QImage& picture)
{
    const QTransform device = painter.deviceTransform();
    // With no scaling and a whole-pixel offset, a plain draw is already one to one.
    if (deviceRatio(painter) == 1.0 && device.type() <= QTransform::TxTranslate &&
        picture.devicePixelRatio() == 1.0 && device.dx() == std::round(device.dx()) &&
        device.dy() == std::round(device.dy())) {
        painter.drawImage(QPoint(0, 0), picture);
        return;
    }
    // An empty rectangle at (0, 0) yields just the origin's device pixel.
    const QPoint pixel = deviceRect(painter, QRect()).topLeft();
    painter.save();
    // The world transform that makes the whole one a move to that pixel.
    painter.setWorldTransform(QTransform::fromTranslate(pixel.x(), pixel.y()) * device.inverted() *
                              painter.worldTransform());
    // The explicit target size in pixels keeps the picture's own ratio from shrinking it.
    painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture, picture.rect());
    painter.restore();
}

} // namespace art
