// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"
#include "core/CardNames.h"
#include "platform/Image.h"

#include <functional>

class TForm;
class TImageList;

// One cell of the board: shows the picture of a card code from the card
// strip, knows which cell it is, and hands its presses and movements to
// whoever created it. Assistive technologies read it as a button named by
// what it shows, whose action is a left press.
class TCard : public TImage
{
public:
    // strip: where the pictures come from; window: the window repainted
    // whenever the cell changes what it shows.
    TCard(CardCode code, CellIndex cell, const TImageList& strip, TForm& window);

    const CellIndex Cell;

    // Shows the picture of code and repaints the whole window at once.
    void SetCode(CardCode code);
    CardCode Code() const { return m_code; }
    CellPosition Position() const { return {Left(), Top()}; }
    void MoveTo(int left, int top);
    void MoveTo(CellPosition at) { MoveTo(at.Left, at.Top); }
    // Whether this is the hand card picked up for the next placement. Nothing
    // on the screen shows it but the pointer; it is told to assistive
    // technologies.
    void SetSelected(bool selected);
    bool Selected() const { return m_selected; }
    // What the cell shows, in words.
    QString AccessibleName() const override;

    std::function<void(CellIndex, TMouseButton)> OnCellMouseDown;
    std::function<void(CellIndex)> OnCellMouseMove;

private:
    const TImageList& m_strip;
    TForm& m_window;
    CardCode m_code = Blank;
    bool m_selected = false;
    CellView view() const;
    // Tells assistive technologies what the cell shows now.
    void describe();
};
