// SPDX-License-Identifier: MIT
#include "palette.h"

#include <limits>

namespace art
{

void Quantise(QImage& image, const QRect& rect)
{
    const QRect r = rect.intersected(image.rect());
    // Runs of one colour are common: the last answer is kept.
    QRgb lastIn = 0, lastOut = 0;
    bool last = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (last && c == lastIn) {
                image.setPixel(x, y, lastOut);
                continue;
            }
            Colour best = palette::All[0];
            int bestDistance = std::numeric_limits<int>::max();
            for (const Colour candidate : palette::All) {
                const int dr = qRed(c) - candidate.Red;
                const int dg = qGreen(c) - candidate.Green;
                const int db = qBlue(c) - candidate.Blue;
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = candidate;
                }
            }
            lastIn = c;
            lastOut = qRgba(best.Red, best.Green, best.Blue, qAlpha(c));
            last = true;
            image.setPixel(x, y, lastOut);
        }
    }
}

} // namespace art
