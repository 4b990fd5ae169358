// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"

class TCard;

// Complements every pixel of the canvas's clip rectangle in place; a second
// call restores the picture exactly.
void InvertCell(TCanvas& canvas);

// One step of a clashing pair's flash: the cell's picture inverted (or put
// back), the change painted and on the screen, then a pause in which nothing
// is dispatched.
void FlashStepOn(TCard& card);
