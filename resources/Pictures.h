// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>

namespace art
{

// The game's pictures, by name.
enum class Art { Cards, Rules, Emblem };

// A picture as drawn for a screen.
struct Drawing {
    // Null for a picture that cannot be had. Pixels built into the program
    // are used where they lie, read-only; their image says ratio 1 whatever
    // they were drawn at, since setting it would copy them.
    QImage Pixels;
    // The ratio the pixels were drawn at.
    qreal Ratio = 1.0;
    // The pixels carrying their ratio, for a painter to size them by.
    QImage Image() const;
};

// The picture for a screen of the ratio. At ratios 1 and 2 it is the one
// drawn at build time, built in (the card sheet as pixels, the rest as PNG);
// above 1 with no drawing of twice the resolution, the one of ratio 1. At any
// other ratio it is drawn for the screen, unless its fonts cannot be had.
// What is drawn or decoded is kept: asking again at a ratio costs nothing.
// The rules and the emblem are opaque, in Format_RGB32.
Drawing Picture(Art art, qreal screenRatio);

// The program's icon for a desktop of the ratio, at every size up to largest
// pixels it may show: the sizes built in, and those drawn for its density.
QList<QImage> IconPictures(qreal screenRatio, int largest);

// Whether the image's pixels are a built-in picture's, which live as long as
// the program.
bool IsBuiltIn(const QImage& image);

} // namespace art
