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

// Draws the parts of pixels (a layer's, at its own device pixel ratio) that
// region asks for, onto a painter whose (0, 0) is at offset in the layer.
void paintLayerPart(QPainter& p, const QImage& pixels, const QRegion& region, QPoint offset)
{
    const qreal dpr = pixels.devicePixelRatio();
    if (dpr != qRound(dpr)) {
        // Parts of a layer at a fractional ratio would not meet on whole pixels.
        p.setClipRegion(region);
        p.drawImage(-offset, pixels);
        return;
    }
    // Only the parts asked for, not the whole layer.
    for (const QRect& r : region) {
        const QRect source(QPointF((r.topLeft() + offset) * dpr).toPoint(),
                           QSizeF(r.size() * dpr).toSize());
        p.drawImage(r, pixels, source);
    }
}

} // namespace

class TDrawingLayer::Cover : public QWidget
{
public:
    Cover(TDrawingLayer* layer, QWidget* client) : QWidget(client), m_layer(layer)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The layer's pixels, read as having no alpha, which they do not need
        // where they are all opaque: the toolkit then copies them instead of
        // blending them at any density, spared reading what lies beneath.
        // Written to by no one, and not copied.
        const QImage& layer = m_layer->Pixels;
        QImage opaque(const_cast<uchar*>(layer.constBits()), layer.width(), layer.height(),
                      layer.bytesPerLine(), QImage::Format_RGB32);
        opaque.setDevicePixelRatio(layer.devicePixelRatio());
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        paintLayerPart(p, opaque, event->region(), pos());
    }

private:
    TDrawingLayer* m_layer;
};

TDrawingLayer::TDrawingLayer(QWidget* client) : QWidget(client), m_cover(new Cover(this, client))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cover->stackUnder(this);
    client->installEventFilter(this);
}

void TDrawingLayer::Reset(QSize size)
{
    const qreal dpr = qApp->devicePixelRatio();
    Pixels = zeroedOnDemand(size * dpr);
    Pixels.setDevicePixelRatio(dpr);
    m_emptyKey = Pixels.cacheKey();
    dropOpaque();
    setGeometry(QRect(QPoint(0, 0), size));
}

void TDrawingLayer::MarkOpaque(const QRect& area)
{
    const QRect opaque = area.intersected(rect());
    if (opaque == m_opaque || Pixels.isNull())
        return;
    m_opaque = opaque;
    if (opaque.isEmpty()) {
        m_cover->hide();
        return;
    }
    m_cover->setGeometry(opaque);
    m_cover->show();
}

std::unique_ptr<TCanvas> TDrawingLayer::MakeCanvas(QPoint origin, QRect clip)
{
    return std::make_unique<TCanvas>(
        &Pixels, origin, clip, [this](QRect r) { update(r); }, [this](QRect r) { MarkOpaque(r); });
}

void TDrawingLayer::dropOpaque()
{
    m_opaque = QRect();
    m_cover->hide();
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
    if (area.intersects(m_opaque))
        dropOpaque();
    update(area);
}

void TDrawingLayer::paintEvent(QPaintEvent* event)
{
    // A wiped layer adds nothing to what lies beneath.
    if (Empty())
        return;
    // The cover has shown the opaque part already.
    const QRegion region = event->region() - m_opaque;
    if (region.isEmpty())
        return;
    QPainter p(this);
    paintLayerPart(p, Pixels, region, QPoint(0, 0));
}

bool TDrawingLayer::eventFilter(QObject* watched, QEvent* event)
{
    // A control given to the window later must still lie beneath.
    if (watched == parent() && event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child != this && child != m_cover) {
            raise();
            m_cover->stackUnder(this);
        }
    }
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
