// SPDX-License-Identifier: MIT
#include "platform/DrawingLayer.h"

#include <QApplication>
#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>

TDrawingLayer::TDrawingLayer(QWidget* client) : QWidget(client)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    client->installEventFilter(this);
}

void TDrawingLayer::Reset(QSize size)
{
    const qreal dpr = qApp->devicePixelRatio();
    Pixels = QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
    Pixels.setDevicePixelRatio(dpr);
    Pixels.fill(Qt::transparent);
    setGeometry(QRect(QPoint(0, 0), size));
}

void TDrawingLayer::Erase(const QRect& area)
{
    if (Pixels.isNull())
        return;
    QPainter p(&Pixels);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(area, Qt::transparent);
    p.end();
    update(area);
}

void TDrawingLayer::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), Pixels);
}

bool TDrawingLayer::eventFilter(QObject* watched, QEvent* event)
{
    // A control given to the window later must still lie beneath.
    if (watched == parent() && event->type() == QEvent::ChildAdded &&
        static_cast<QChildEvent*>(event)->child() != this)
        raise();
    return QWidget::eventFilter(watched, event);
}

void EraseDrawingOver(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    for (QObject* sibling : parent->children()) {
        if (auto* layer = dynamic_cast<TDrawingLayer*>(sibling)) {
            layer->Erase(control->geometry());
            return;
        }
    }
}
