// SPDX-License-Identifier: MIT
#pragma once

#include "core/Layout.h"

#include <QImage>

namespace art
{

// Size of one card picture at the natural scale, and the sheet layout: four
// pictures to a row in index order, room for twenty, seventeen used.
inline constexpr int kCardWidth = layout::CardWidth;
inline constexpr int kCardHeight = layout::CardHeight;
inline constexpr int kSheetColumns = 4;
inline constexpr int kSheetRows = 5;
inline constexpr int kEmptySlot = 16;

// One picture: 0 to 15 a card face (code = 4 * suit + rank), 16 the empty
// slot. scale is 1 for the natural size or 2 for double size.
QImage drawCard(int code, int scale);

// The whole sheet at the given scale.
QImage drawSheet(int scale);

} // namespace art
