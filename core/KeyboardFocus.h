// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"

#include <array>

// Where the keyboard focus goes on the board. The board is read as one grid
// of 4 rows by 8 columns: the hand's four columns, then the grid's four.
// Every grid slot can take the focus; a hand place only while its card is
// still there to be picked up.
using HandPresence = std::array<bool, HandCells>;

enum class FocusMove { Next, Previous, Left, Right, Up, Down };

// The cell the focus moves to from `from` (-1: nothing has the focus yet).
// Next and Previous cycle through the hand places that hold their card, then
// the grid slots, in reading order, wrapping round. The arrows skip empty
// hand places in their direction and stop at the board's edge, leaving the
// focus where it is.
CellIndex MoveFocus(CellIndex from, FocusMove move, const HandPresence& hand);
