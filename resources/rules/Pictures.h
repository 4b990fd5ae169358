// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The rules picture, 610 by 505 logical pixels, drawn at the given device
// pixel ratio into an opaque image of that ratio, whole pixels rounded up.
QImage PaintRules(qreal ratio);

// The About emblem, 114 by 114 logical pixels. At ratio 1 it holds nothing
// but the five colours of the palette.
QImage PaintEmblem(qreal ratio);

// Loads the Liberation fonts if fontconfig does not already know them;
// false if they cannot be had, for the pictures must not fall back silently.
bool EnsureFonts();
