// SPDX-License-Identifier: MIT
#include "palette.h"

#include <limits>

namespace art
{

void quantise(QImage& image, const QRect& rect)
{
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            int best = 0;
            int bestDistance = std::numeric_limits<int>::max();
            for (int i = 0; i < int(kPalette.size()); ++i) {
                const int dr = qRed(c) - qRed(kPalette[i]);
                const int dg = qGreen(c) - qGreen(kPalette[i]);
                const int db = qBlue(c) - qBlue(kPalette[i]);
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            const QRgb p = kPalette[best];
            image.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), qAlpha(c)));
        }
    }
}

} // namespace art
