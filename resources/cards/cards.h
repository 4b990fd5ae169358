// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"

#include <QImage>

namespace art
{

// The sheet layout: pictures of the game's card size, four to a row in index
// order, room for twenty, seventeen used.
inline constexpr int SheetColumns = 4;
inline constexpr int SheetRows = 5;

// One picture: a card face by its code, or EmptySlot. scale is 1 for the
// natural size or 2 for double size.
QImage drawCard(int code, int scale);

// The whole sheet at the given scale.
QImage drawSheet(int scale);

} // namespace art
