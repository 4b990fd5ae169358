// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"

// Complements every pixel of the canvas's clip rectangle in place; a second
// call restores the picture exactly.
void InvertCell(TCanvas& canvas);
