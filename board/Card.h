// SPDX-License-Identifier: MIT
#pragma once

#include "board/CardModel.h"
#include "platform/Image.h"

// One cell of the board: shows the picture of a card code, knows which cell it
// is, and hands its presses and movements to the main window's move handlers.
class TCard : public TImage
{
public:
    TCard(CardCode code, CellIndex cell);

    const CellIndex Cell;

    // Shows the picture of code and repaints the whole main window at once.
    void SetCode(CardCode code);
    CardCode Code() const { return m_code; }
    CellPosition Position() const { return {Left(), Top()}; }
    void MoveTo(int left, int top);

private:
    CardCode m_code = Blank;
};
