// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <span>

namespace art
{

// The sheet layout: pictures of the game's card size, four to a row in index
// order, room for twenty, seventeen used.
inline constexpr int SheetColumns = 4;
inline constexpr int SheetRows = 5;

// The size in device pixels of a card drawn at ratio: the card's logical
// size times ratio, rounded down, so that it fits every cell however the
// cell's edges fall on the screen's pixels.
QSize CardPixels(qreal ratio);

// Whether ratio is a whole number, at which every card pixel is a square of
// whole device pixels.
bool WholeRatio(qreal ratio);

// One picture: a card face by its code, or EmptySlot, at a device pixel
// ratio: 1 for the natural size, 2 for double size, or any other. The image
// is opaque and carries ratio.
QImage DrawCard(int code, qreal ratio);

// The whole sheet at the given ratio, pictures CardPixels(ratio) apart.
QImage DrawSheet(qreal ratio);

// The device pixel a logical point of a window falls on at ratio: where a
// cell's picture starts.
QPoint DevicePixel(QPoint logical, qreal ratio);

// A cell as the board shows it: its place in the window's logical pixels,
// and the picture's code (anything above EmptySlot shows nothing).
struct BoardCell {
    QPoint At;
    int Code;
    bool Inverted = false;
};

// The board as the window shows it at ratio: the logical rectangle area of
// the window, green, with every cell's picture laid on it in the order
// given, each from the device pixel its place falls on.
QImage DrawBoard(std::span<const BoardCell> cells, const QRect& area, qreal ratio);

} // namespace art
