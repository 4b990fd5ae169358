// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"
#include "platform/Types.h"

#include <QImage>
#include <QString>

// A strip of equally sized pictures, read left to right and top to bottom.
class TImageList
{
public:
    TImageList(int width, int height) : m_width(width), m_height(height) {}

    TColor BkColor = clWhite;
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Loads the strip from a file or resource path, choosing the drawing of
    // twice the resolution (path with "@2x") on a screen that needs it.
    void Load(const QString& path);
    void SetStrip(const QImage& strip) { m_strip = strip; }
    int Count() const;

    // Copies picture index into a new bitmap over the background colour;
    // an unusable strip or an index outside it is an EPlatformError.
    void GetBitmap(int index, TBitmap& bitmap) const;

private:
    int m_width;
    int m_height;
    QImage m_strip;
};
