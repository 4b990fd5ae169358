// SPDX-License-Identifier: MIT
#pragma once

#include "resources/QtPalette.h"

#include <QImage>

// The card faces at their natural size use the sixteen basic colours alone,
// so they look the same on any display depth.
namespace art
{

// Replaces every pixel of the rectangle by the nearest basic colour (alpha is
// kept), a guard against any stray in-between shade.
void Quantise(QImage& image, const QRect& rect);

} // namespace art
