// SPDX-License-Identifier: MIT
#pragma once

class TCard;

// One step of a clashing pair's flash: the cell's picture inverted (or put
// back), the change painted and on the screen, then a pause in which nothing
// is dispatched.
void FlashStepOn(TCard& card);
