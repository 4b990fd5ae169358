// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"

#include <QPainterPath>
#include <QString>
#include <vector>

// The suit symbols as plain vector primitives in a box from -50 to 50 on both
// axes (y grows downwards). One set of numbers feeds both the card faces and
// the hand-written SVG of the icon, so the two can never drift apart.
namespace art
{

struct Primitive {
    enum Kind { Path, Circle } kind;
    // Path: SVG path data using only absolute M, L, C and Z.
    const char* d = nullptr;
    double cx = 0, cy = 0, r = 0;
};

const std::vector<Primitive>& SuitShape(Suit suit);

// The whole symbol as one filled outline.
QPainterPath SuitPath(Suit suit);

// Parses the small subset of SVG path data the shapes use.
QPainterPath ParsePathData(const char* d);

// SVG elements for the symbol, without a fill (the caller's group sets it).
QString SuitSvg(Suit suit);

} // namespace art
