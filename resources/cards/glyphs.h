// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include "shapes.h"

// The corner indices. At the natural size the letters and small pips are
// drawn pixel by pixel, because no outline rasterised at seven pixels reads as
// cleanly; at double size the letters are stroked outlines.
namespace art
{

enum Rank { Ace = 0, King = 1, Queen = 2, Jack = 3 };

inline constexpr int kGlyphWidth = 7;
inline constexpr int kLetterHeight = 9;
inline constexpr int kPipHeight = 8;

// Sets the pixels of a hand-drawn letter or pip with its top-left at (x, y).
void drawLetterPixels(QImage& image, int x, int y, Rank rank, QColor colour);
void drawPipPixels(QImage& image, int x, int y, Suit suit, QColor colour);

// The letter as strokes in a box of kGlyphWidth by kLetterHeight units, to be
// drawn with a pen of kLetterPen units.
QPainterPath letterStrokes(Rank rank);
inline constexpr double kLetterPen = 1.75;

} // namespace art
