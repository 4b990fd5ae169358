// SPDX-License-Identifier: MIT
#include "board/CardStrip.h"

#include "resources/cards/cards.h"

#include <QPainter>

art::Drawing GameCards(qreal screenRatio)
{
    return art::Picture(art::Art::Cards, screenRatio);
}

void TCardStrip::Load(qreal screenRatio)
{
    m_screenRatio = screenRatio;
    const art::Drawing drawing = m_sheet(screenRatio);
    m_strip = drawing.Pixels;
    m_ratio = drawing.Ratio;
    m_pictures.assign(static_cast<std::size_t>(Count()), QImage());
}

QSize TCardStrip::pixels() const
{
    // As the drawing code sizes a card at the drawing's ratio.
    return art::CardPixels(m_ratio);
}

int TCardStrip::columns() const
{
    return m_strip.width() / pixels().width();
}

int TCardStrip::Count() const
{
    if (m_strip.isNull())
        return 0;
    return columns() * (m_strip.height() / pixels().height());
}

QImage TCardStrip::Picture(int index) const
{
    if (m_strip.isNull() || index < 0 || index >= Count())
        return {};
    QImage& picture = m_pictures[static_cast<std::size_t>(index)];
    if (!picture.isNull())
        return picture;
    const QSize size = pixels();
    const QRect source(
        QPoint((index % columns()) * size.width(), (index / columns()) * size.height()), size);
    // Built-in pixels at their own ratio are shown where they lie; anything
    // else is copied once per picture.
    if (m_ratio == 1.0 && art::IsBuiltIn(m_strip) && m_strip.format() == QImage::Format_RGB32) {
        picture = QImage(m_strip.constScanLine(source.top()) + source.left() * 4, source.width(),
                         source.height(), m_strip.bytesPerLine(), QImage::Format_RGB32);
    } else {
        picture = m_strip.copy(source);
        picture.setDevicePixelRatio(m_ratio);
        if (picture.hasAlphaChannel()) {
            QImage over(source.size(), QImage::Format_RGB32);
            over.setDevicePixelRatio(m_ratio);
            over.fill(Qt::white);
            QPainter p(&over);
            p.drawImage(QPoint(0, 0), picture);
            p.end();
            picture = over;
        } else if (picture.format() != QImage::Format_RGB32) {
            picture = picture.convertToFormat(QImage::Format_RGB32);
        }
    }
    return picture;
}
