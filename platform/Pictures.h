// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// Reads a picture, choosing its drawing of twice the resolution (the same
// path with "@2x" before the extension) on a screen that needs it, so that
// nothing is drawn from stretched pixels. The image carries its pixel ratio;
// a picture that cannot be read gives a null image.
//
// Only ratios 1 and 2 have pictures drawn at build time. At any other ratio
// a picture the game draws itself (the card sheet, the rules, the emblem
// under :/art/) is drawn at that ratio when asked for; any other picture is
// its drawing of twice the resolution above 1.
QImage LoadPicture(const QString& path, qreal screenRatio);

// The same choice for a picture the game needs at once: one built into the
// program as pixels (a resource path under :/art/ whose generator writes
// them) is used where it lies, read-only, with no decoding and no copy; any
// other is read as LoadPicture reads it. The image's own ratio stays 1 for
// a built-in picture, since setting it would copy the pixels; ratio gives
// the drawing's ratio either way.
QImage LoadPicturePixels(const QString& path, qreal screenRatio, qreal& ratio);

// Whether the image's pixels are a built-in picture's, which live as long as
// the program.
bool IsBuiltIn(const QImage& image);
