// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <vector>

// The card pictures: a strip of equally sized pictures, read left to right
// and top to bottom, each shown opaque, a transparent one laid over white.
class TCardStrip
{
public:
    TCardStrip(int width, int height) : m_width(width), m_height(height) {}

    // Loads the strip from a file or resource path, choosing the drawing of
    // twice the resolution (path with "@2x") on a screen that needs it; a
    // strip built into the program is used in place (LoadPicturePixels).
    void Load(const QString& path);
    int Count() const;

    // Picture index in Format_RGB32, sharing its pixels with the strip or
    // with the other copies of that picture until it is drawn on; a null
    // image for an unusable strip or an index outside it.
    QImage Picture(int index) const;

private:
    int m_width;
    int m_height;
    QImage m_strip;
    qreal m_ratio = 1.0;                    // of the strip's drawing, whatever the image says
    mutable std::vector<QImage> m_pictures; // by index, made when first asked for
    int columns() const;
};
