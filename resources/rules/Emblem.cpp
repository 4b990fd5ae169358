// SPDX-License-Identifier: MIT
#include "Pictures.h"
#include "Portrait.h"
#include "resources/Drawn.h"
#include "resources/QtPalette.h"

#include <QPainter>
#include <QtMath>
#include <array>

namespace
{

// Adds up from the layout below: margins of 12 on both sides, two cells of 44 and the gap of 2.
constexpr int Side = 114;

// Hard edges are not quite enough: a scaled path may still leave a stray
// blend, so every pixel is snapped to the nearest colour of the palette.
void Quantise(QImage& image)
{
    static const std::array<QRgb, 5> colours{palette::Green.Argb(), palette::Yellow.Argb(),
                                             palette::Red.Argb(), palette::Black.Argb(),
                                             palette::White.Argb()};
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            QRgb best = colours[0];
            int bestDistance = INT_MAX;
            for (QRgb c : colours) {
                const int dr = qRed(line[x]) - qRed(c);
                const int dg = qGreen(line[x]) - qGreen(c);
                const int db = qBlue(line[x]) - qBlue(c);
                const int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = c;
                }
            }
            line[x] = best;
        }
    }
}

// A yellow band `width` wide just inside `outer`.
void band(QPainter& p, const QRectF& outer, qreal width)
{
    const QRectF r = outer;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), width), ToQColor(palette::Yellow));
    p.fillRect(QRectF(r.left(), r.bottom() - width, r.width(), width), ToQColor(palette::Yellow));
    p.fillRect(QRectF(r.left(), r.top(), width, r.height()), ToQColor(palette::Yellow));
    p.fillRect(QRectF(r.right() - width, r.top(), width, r.height()), ToQColor(palette::Yellow));
}

} // namespace

QImage PaintEmblem(qreal ratio)
{
    const int pixels = qCeil(Side * ratio - 1e-6);
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ToQColor(palette::Green));

    QPainter p(&image);
    art::ScaleExactly(p);
    p.setRenderHint(QPainter::Antialiasing, ratio > 1);

    band(p, QRectF(0, 0, Side, Side), 2);
    band(p, QRectF(7, 7, Side - 14, Side - 14), 3);

    // Four cells of 44 with a 2 pixel gap, framed in black.
    const std::array<Portrait, 4> court{{
        {Figure::King, palette::Red, palette::Yellow, false},
        {Figure::Queen, palette::Black, palette::Yellow, true},
        {Figure::Jack, palette::Black, palette::Yellow, false},
        {Figure::Queen, palette::Red, palette::Black, true},
    }};
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(12 + (i % 2) * 46, 12 + (i / 2) * 46, 44, 44);
        p.fillRect(cell, ToQColor(palette::Black));
        DrawPortrait(p, cell.adjusted(1, 1, -1, -1), court[i], ratio > 1 ? 0.8 : 1.0);
    }
    p.end();

    if (ratio == 1)
        Quantise(image);
    return image;
}
