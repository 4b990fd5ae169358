// SPDX-License-Identifier: MIT
#include "board/CardStrip.h"

#include "platform/Pictures.h"

#include <QPainter>

void TCardStrip::Load(const QString& path)
{
    m_strip = LoadPicturePixels(path, m_ratio);
    m_pictures.assign(static_cast<std::size_t>(Count()), QImage());
}

int TCardStrip::columns() const
{
    return static_cast<int>(m_strip.width() / m_ratio) / m_width;
}

int TCardStrip::Count() const
{
    if (m_strip.isNull())
        return 0;
    return columns() * (static_cast<int>(m_strip.height() / m_ratio) / m_height);
}

QImage TCardStrip::Picture(int index) const
{
    if (m_strip.isNull() || index < 0 || index >= Count())
        return {};
    QImage& picture = m_pictures[static_cast<std::size_t>(index)];
    if (!picture.isNull())
        return picture;
    const QRect source(
        QPointF((index % columns()) * m_width * m_ratio, (index / columns()) * m_height * m_ratio)
            .toPoint(),
        QSizeF(m_width * m_ratio, m_height * m_ratio).toSize());
    // Built-in pixels at their own ratio are shown where they lie; anything
    // else is copied once per picture.
    if (m_ratio == 1.0 && IsBuiltIn(m_strip) && m_strip.format() == QImage::Format_RGB32) {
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
