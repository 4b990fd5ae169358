// SPDX-License-Identifier: MIT
#pragma once

#include "core/Palette.h"

#include <QRectF>

class QPainter;

// The court figures of the game's pictures, drawn from plain vector shapes.
enum class Figure { King, Queen, Jack };

struct Portrait {
    Figure Face;
    Colour Robe;           // the garment
    Colour Hair;           // hair, and the king's beard
    bool Mirrored = false; // the figure glances to the left instead of the right
};

// Paints a head-and-shoulders portrait on a white ground filling `box`
// (which must be at least as tall as it is wide); `outline` is the width of
// the black outlines in the painter's logical pixels.
void DrawPortrait(QPainter& painter, const QRectF& box, const Portrait& who, qreal outline);
