// SPDX-License-Identifier: MIT
#include "platform/DrawingLayer.h"

#include <QApplication>
#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstddef>
#include <sys/mman.h>

namespace
{

struct Mapping {
    void* Block;
    std::size_t Length;
};

void unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->Block, mapping->Length);
    delete mapping;
}

// A transparent premultiplied image whose pages the kernel hands out, zeroed,
// only when they are first touched: an untouched layer costs neither the
// filling nor resident memory.
QImage zeroedOnDemand(QSize size)
{
    const qsizetype stride = qsizetype(size.width()) * 4;
    const std::size_t length = std::size_t(stride) * std::size_t(size.height());
    void* block =
        length ? mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
               : MAP_FAILED;
    if (block == MAP_FAILED) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }
    return QImage(static_cast<uchar*>(block), size.width(), size.height(), stride,
                  QImage::Format_ARGB32_Premultiplied, unmap, new Mapping{block, length});
}

} // namespace

TDrawingLayer::TDrawingLayer(QWidget* client) : QWidget(client)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    client->installEventFilter(this);
}

void TDrawingLayer::Reset(QSize size)
{
    const qreal dpr = qApp->devicePixelRatio();
    Pixels = zeroedOnDemand(size * dpr);
    Pixels.setDevicePixelRatio(dpr);
    m_emptyKey = Pixels.cacheKey();
    setGeometry(QRect(QPoint(0, 0), size));
}

bool TDrawingLayer::Empty() const
{
    return Pixels.isNull() || Pixels.cacheKey() == m_emptyKey;
}

void TDrawingLayer::Erase(const QRect& area)
{
    if (Empty())
        return;
    QPainter p(&Pixels);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(area, Qt::transparent);
    p.end();
    if (area.contains(rect()))
        m_emptyKey = Pixels.cacheKey();
    update(area);
}

void TDrawingLayer::paintEvent(QPaintEvent* event)
{
    // A wiped layer adds nothing to what lies beneath.
    if (Empty())
        return;
    QPainter p(this);
    const qreal dpr = Pixels.devicePixelRatio();
    if (dpr != qRound(dpr)) {
        // Parts of a layer at a fractional ratio would not meet on whole pixels.
        p.setClipRegion(event->region());
        p.drawImage(QPoint(0, 0), Pixels);
        return;
    }
    // Only the parts asked for are blended, not the whole layer.
    for (const QRect& r : event->region()) {
        const QRect source(QPointF(r.topLeft() * dpr).toPoint(), QSizeF(r.size() * dpr).toSize());
        p.drawImage(r, Pixels, source);
    }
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
