// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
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
    // strip built into the program is used in place (LoadPicturePixels). On
    // a screen of a ratio with no strip built in, the game's own strip is
    // drawn at that ratio. With no ratio given, the application's is taken.
    void Load(const QString& path);
    void Load(const QString& path, qreal screenRatio);
    // The strip loaded again for a screen of another ratio; the pictures
    // handed out before keep the old drawing.
    void Reload(qreal screenRatio) { Load(m_path, screenRatio); }
    int Count() const;
    // The screen ratio the strip was loaded for.
    qreal ScreenRatio() const { return m_screenRatio; }
    // A picture's size in logical pixels, and so a cell's.
    QSize CardSize() const { return {m_width, m_height}; }

    // Picture index in Format_RGB32, sharing its pixels with the strip or
    // with the other copies of that picture until it is drawn on; a null
    // image for an unusable strip or an index outside it.
    QImage Picture(int index) const;

private:
    int m_width;
    int m_height;
    QString m_path;
    QImage m_strip;
    qreal m_screenRatio = 1.0;
    qreal m_ratio = 1.0;                    // of the strip's drawing, whatever the image says
    mutable std::vector<QImage> m_pictures; // by index, made when first asked for
    int columns() const;
    QSize pixels() const;
};
