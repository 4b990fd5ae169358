// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>

#include "glyphs.h"
#include "shapes.h"

namespace art
{

// The picture inside a court card's frame is two identical halves turned
// 180 degrees against each other; this is the size of one half in card pixels.
inline constexpr int HalfWidth = 45;
inline constexpr int HalfHeight = 39;

// Draws the upper half of the King, Queen or Jack of a suit into a painter
// already scaled so that one unit is one pixel of the natural-size card,
// ratio being the device pixels per unit. At 1 the figure is drawn pixel by
// pixel; at other whole ratios its outlines are smoothed and can be thinner
// than a unit; at any other ratio every line is a whole number of device
// pixels wide with hard edges.
void DrawCourtHalf(QPainter& p, Rank rank, Suit suit, qreal ratio);

// Fills a suit symbol centred at (cx, cy) and width units wide.
void FillSuit(QPainter& p, Suit suit, double cx, double cy, double width, Colour colour);

Colour SuitColour(Suit suit);

} // namespace art
