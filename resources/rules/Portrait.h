// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The court figures of the game's pictures, drawn from plain vector shapes.
enum class Figure { King, Queen, Jack };

struct Portrait {
    Figure figure;
    QColor robe;           // the garment
    QColor hair;           // hair, and the king's beard
    bool mirrored = false; // the figure glances to the left instead of the right
};

// The pictures use only these colours (antialiasing aside).
namespace palette
{
inline const QColor green{0, 128, 0};
inline const QColor yellow{255, 255, 0};
inline const QColor red{255, 0, 0};
inline const QColor black{0, 0, 0};
inline const QColor white{255, 255, 255};
} // namespace palette

// Paints a head-and-shoulders portrait on a white ground filling `box`
// (which must be at least as tall as it is wide); `outline` is the width of
// the black outlines in the painter's logical pixels.
void drawPortrait(QPainter& painter, const QRectF& box, const Portrait& who, qreal outline);
