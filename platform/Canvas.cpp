// SPDX-License-Identifier: MIT
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <utility>

// Draws text and copied or inverted pixels onto an image held by pointer but not owned, which must
// outlive the canvas. Callers set Font, Brush and CopyMode first, and each drawing call reads them
// afresh. Coordinates are logical: the origin shifts them into the image, and its device pixel
// ratio scales them to real pixels. Each drawing ends in notify, which passes the touched
// rectangle to the callback.
TCanvas::TCanvas(QImage* target, QPoint origin, QRect clip, std::function<void(QRect)> changed)
    : m_target(target), m_origin(origin), m_clip(clip), m_changed(std::move(changed))
{
}

QFont TCanvas::QtFont() const
{
    QFont f(Font.Name);
    f.setPointSize(Font.Size);
    f.setBold(Font.Bold);
    return f;
}

void TCanvas::notify(const QRect& r)
{
    // Clipped before shifting, since the clip is in canvas coordinates: with clip 100x50 and
    // origin (20, 30), a 30x10 box at (90, 0) is told as 10x10 at (110, 30).
    if (m_changed)
        m_changed(r.intersected(m_clip).translated(m_origin));
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (!m_target || m_target->isNull())
        return;
    QPainter p(m_target);
    p.translate(m_origin);
    p.setClipRect(m_clip);
    const QFont font = QtFont();
    p.setFont(font);
    const QFontMetrics fm(font, m_target);
    const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
    p.fillRect(box, ToQColor(Brush.Color));
    p.setPen(ToQColor(Font.Color));
    // drawText takes the baseline, so the ascent is added to keep y the top edge.
    p.drawText(QPoint(x, y + fm.ascent()), text);
    notify(box);
}

void TCanvas::CopyRect(const QRect& dest, TCanvas& source, const QRect& srcRect)
{
    if (!m_target || m_target->isNull())
        return;
    const QRect d = dest.intersected(m_clip);
    if (CopyMode == TCopyMode::cmDstInvert) {
        const qreal dpr = m_target->devicePixelRatio();
        const QRect device(QPointF((d.topLeft() + m_origin) * dpr).toPoint(),
                           QSizeF(d.size() * dpr).toSize());
        // Keeps the raw scan line writes below inside the image.
        const QRect area = device.intersected(m_target->rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_target->scanLine(y));
            // Flips colour and keeps alpha, so a second pass restores the pixel: 0xFF102030
            // becomes 0xFFEFDFCF and back.
            for (int x = area.left(); x <= area.right(); ++x)
                line[x] = (line[x] & 0xFF000000u) | (~line[x] & 0x00FFFFFFu);
        }
    } else if (source.m_target && !source.m_target->isNull()) {
        // A separate copy, so source may share this canvas's image.
        const QImage part = source.m_target->copy(
            QRectF((srcRect.topLeft() + source.m_origin) * source.m_target->devicePixelRatio(),
                   QSizeF(srcRect.size()) * source.m_target->devicePixelRatio())
                .toRect());
        QPainter p(m_target);
        p.translate(m_origin);
        p.setClipRect(m_clip);
        p.drawImage(QRect(dest.topLeft(), dest.size()), part);
    }
    notify(d);
}

int TBitmap::Width() const
{
    // Logical width: 150 pixels at ratio 1.5 give 100.
    return m_image.isNull() ? 0 : qRound(m_image.width() / m_image.devicePixelRatio());
}

int TBitmap::Height() const
{
    return m_image.isNull() ? 0 : qRound(m_image.height() / m_image.devicePixelRatio());
}
