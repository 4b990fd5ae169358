// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"
#include "platform/Types.h"

#include <QImage>
#include <QString>
#include <vector>

// A strip of equally sized pictures, read left to right and top to bottom.
class TImageList
{
public:
    TImageList(int width, int height) : m_width(width), m_height(height) {}

    TColor BkColor = clWhite;
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Loads the strip from a file or resource path, choosing the drawing of
    // twice the resolution (path with "@2x") on a screen that needs it; a
    // strip built into the program is used in place (LoadPicturePixels).
    void Load(const QString& path);
    // A strip of the image's own pixel ratio.
    void SetStrip(const QImage& strip);
    int Count() const;

    // Gives picture index over the background colour; the bitmap shares its
    // pixels with the strip or with other bitmaps of that picture until it
    // is drawn on. False, and the bitmap untouched, for an unusable strip or
    // an index outside it.
    bool GetBitmap(int index, TBitmap& bitmap) const;

private:
    int m_width;
    int m_height;
    QImage m_strip;
    qreal m_ratio = 1.0;                     // of the strip's drawing, whatever the image says
    mutable std::vector<QImage> m_pictures;  // by index, made when first asked for
    mutable TColor m_picturesOver = clWhite; // the background they were made over
};
