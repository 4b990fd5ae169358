// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// Reads a picture, choosing its drawing of twice the resolution (the same
// path with "@2x" before the extension) on a screen that needs it, so that
// nothing is drawn from stretched pixels. The image carries its pixel ratio;
// a picture that cannot be read gives a null image.
QImage LoadPicture(const QString& path);
