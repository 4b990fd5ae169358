// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"
#include "core/Palette.h"

#include <QImage>
#include <QPainterPath>

#include "shapes.h"

// The corner indices. At the natural size the letters and small pips are
// drawn pixel by pixel, because no outline rasterised at seven pixels reads as
// cleanly; at double size the letters are stroked outlines.
namespace art
{

inline constexpr int GlyphWidth = 7;
inline constexpr int LetterHeight = 9;
inline constexpr int PipHeight = 8;

// Sets the pixels of a hand-drawn letter or pip with its top-left at (x, y).
void DrawLetterPixels(QImage& image, int x, int y, Rank rank, Colour colour);
void DrawPipPixels(QImage& image, int x, int y, Suit suit, Colour colour);

// The letter as strokes in a box of GlyphWidth by LetterHeight units, to be
// drawn with a pen of LetterPen units.
QPainterPath LetterStrokes(Rank rank);
inline constexpr double LetterPen = 1.75;

} // namespace art
