// SPDX-License-Identifier: MIT
#include "platform/ImageList.h"

#include "platform/Pictures.h"

#include <QPainter>

// Cuts one strip image into equal cells and gives each out as a bitmap by index. Loading or
// setting a strip fixes its pixel ratio first, since the count that sizes the picture cache
// depends on it. The cache starts with null images, and GetBitmap fills an entry when it is first
// asked for.
void TImageList::Load(const QString& path)
{
    m_strip = LoadPicturePixels(path, m_ratio);
    m_pictures.assign(static_cast<std::size_t>(Count()), QImage());
}

void TImageList::SetStrip(const QImage& strip)
{
    m_strip = strip;
    m_ratio = strip.devicePixelRatio();
    m_pictures.assign(static_cast<std::size_t>(Count()), QImage());
}

int TImageList::Count() const
{
    if (m_strip.isNull())
        return 0;
    // Cell sizes are logical and a part cell at the edge is dropped: 210 by 60 pixels at ratio 2
    // with 20 by 30 cells gives 5 columns and 1 row.
    const int columns = static_cast<int>(m_strip.width() / m_ratio) / m_width;
    const int rows = static_cast<int>(m_strip.height() / m_ratio) / m_height;
    return columns * rows;
}

bool TImageList::GetBitmap(int index, TBitmap& bitmap) const
{
    if (m_strip.isNull() || index < 0 || index >= Count())
        return false;
    const int columns = static_cast<int>(m_strip.width() / m_ratio) / m_width;
    // With 5 columns of 20 by 30 cells at ratio 2, index 7 is column 2 of row 1, so its 40 by 60
    // pixels start at (80, 60).
    const QRect source(
        QPointF((index % columns) * m_width * m_ratio, (index / columns) * m_height * m_ratio)
            .toPoint(),
        QSizeF(m_width * m_ratio, m_height * m_ratio).toSize());
    // Built-in pixels at their own ratio are shown where they lie; anything
    // else is copied once per picture and shared by every cell showing it.
    if (m_picturesOver != BkColor) {
        m_pictures.assign(m_pictures.size(), QImage());
        m_picturesOver = BkColor;
    }
    QImage& picture = m_pictures[static_cast<std::size_t>(index)];
    if (picture.isNull()) {
        if (m_ratio == 1.0 && IsBuiltIn(m_strip) && m_strip.format() == QImage::Format_RGB32) {
            // This view owns no pixels, so the strip's memory must outlive it. RGB32 takes four
            // bytes a pixel, and the strip's line length steps between rows.
            picture =
                QImage(m_strip.constScanLine(source.top()) + source.left() * 4, source.width(),
                       source.height(), m_strip.bytesPerLine(), QImage::Format_RGB32);
        } else {
            // An opaque strip is copied as it is; one with transparency is
            // laid over the background colour.
            picture = m_strip.copy(source);
            picture.setDevicePixelRatio(m_ratio);
            if (picture.hasAlphaChannel()) {
                QImage over(source.size(), QImage::Format_RGB32);
                // Set before painting, so that the picture is drawn onto it pixel for pixel.
                over.setDevicePixelRatio(m_ratio);
                over.fill(ToQColor(BkColor));
                QPainter p(&over);
                p.drawImage(QPoint(0, 0), picture);
                p.end();
                picture = over;
            } else if (picture.format() != QImage::Format_RGB32) {
                picture = picture.convertToFormat(QImage::Format_RGB32);
            }
        }
    }
    bitmap.Assign(picture);
    return true;
}
