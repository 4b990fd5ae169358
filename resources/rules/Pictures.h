// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The rules picture, 610 by 505 logical pixels, drawn at the given scale
// (1 or 2) into an opaque image of that device pixel ratio.
QImage paintRules(int scale);

// The About emblem, 114 by 114 logical pixels. At scale 1 it holds nothing
// but the five colours of the palette.
QImage paintEmblem(int scale);

// Loads the Liberation fonts if fontconfig does not already know them;
// false if they cannot be had, for the pictures must not fall back silently.
bool ensureFonts();
