// SPDX-License-Identifier: MIT
#include "resources/Drawn.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace art
{

qreal DeviceRatio(QPainter& painter)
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

QRect DeviceRect(QPainter& painter, const QRect& logical)
{
    // The logical point the painter's origin lies on in the device: its
    // transform is a move and Qt's scale.
    const QTransform device = painter.deviceTransform();
    const QPoint origin(qRound(device.dx() / device.m11()), qRound(device.dy() / device.m22()));
    const qreal ratio = DeviceRatio(painter);
    const auto pixel = [ratio](QPoint p) {
        return QPoint(qRound(p.x() * ratio), qRound(p.y() * ratio));
    };
    const QPoint from = pixel(origin + logical.topLeft());
    const QPoint to = pixel(origin + logical.topLeft() + QPoint(logical.width(), logical.height()));
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
}

void ScaleExactly(QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    const qreal ratio = DeviceRatio(painter);
    const QTransform exact =
        QTransform::fromScale(ratio, ratio)
            .translate(qRound(device.dx() / device.m11()), qRound(device.dy() / device.m22()));
    painter.setWorldTransform(exact * device.inverted() * painter.worldTransform());
}

void DrawPicture(QPainter& painter, const QImage& picture)
{
    const QTransform device = painter.deviceTransform();
    if (DeviceRatio(painter) == 1.0 && device.type() <= QTransform::TxTranslate &&
        picture.devicePixelRatio() == 1.0 && device.dx() == std::round(device.dx()) &&
        device.dy() == std::round(device.dy())) {
        painter.drawImage(QPoint(0, 0), picture);
        return;
    }
    const QPoint pixel = DeviceRect(painter, QRect()).topLeft();
    painter.save();
    // The world transform that makes the whole one a move to that pixel.
    painter.setWorldTransform(QTransform::fromTranslate(pixel.x(), pixel.y()) * device.inverted() *
                              painter.worldTransform());
    painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture, picture.rect());
    painter.restore();
}

} // namespace art
