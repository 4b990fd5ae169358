// SPDX-License-Identifier: MIT
#include "platform/ImageList.h"

#include "platform/Pictures.h"

#include <QPainter>

void TImageList::Load(const QString& path)
{
    m_strip = LoadPicture(path);
}

int TImageList::Count() const
{
    if (m_strip.isNull())
        return 0;
    const qreal dpr = m_strip.devicePixelRatio();
    const int columns = static_cast<int>(m_strip.width() / dpr) / m_width;
    const int rows = static_cast<int>(m_strip.height() / dpr) / m_height;
    return columns * rows;
}

void TImageList::GetBitmap(int index, TBitmap& bitmap) const
{
    if (m_strip.isNull())
        throw EPlatformError("The picture strip is not usable");
    if (index < 0 || index >= Count())
        throw EPlatformError("Picture index out of range");
    const qreal dpr = m_strip.devicePixelRatio();
    const int columns = static_cast<int>(m_strip.width() / dpr) / m_width;
    const QRect source(
        QPointF((index % columns) * m_width * dpr, (index / columns) * m_height * dpr).toPoint(),
        QSizeF(m_width * dpr, m_height * dpr).toSize());
    QImage picture(source.size(), QImage::Format_RGB32);
    // Same ratio as the strip before painting, so the picture is copied pixel
    // for pixel rather than shrunk into a corner of it.
    picture.setDevicePixelRatio(dpr);
    picture.fill(ToQColor(BkColor));
    QPainter p(&picture);
    p.drawImage(QPoint(0, 0), m_strip, source);
    p.end();
    bitmap.Assign(picture);
}
