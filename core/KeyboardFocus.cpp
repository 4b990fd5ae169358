// SPDX-License-Identifier: MIT
#include "core/KeyboardFocus.h"

namespace
{

constexpr int BoardColumns = 8;

bool canFocus(CellIndex cell, const HandPresence& hand)
{
    return IsGridCell(cell) || (IsHandCell(cell) && hand[static_cast<std::size_t>(cell)]);
}

int rowOf(CellIndex cell)
{
    return (IsHandCell(cell) ? cell : cell - FirstGridCell) / GridSize;
}

int columnOf(CellIndex cell)
{
    return IsHandCell(cell) ? cell % GridSize : GridSize + (cell - FirstGridCell) % GridSize;
}

CellIndex cellAt(int row, int column)
{
    return column < GridSize ? row * GridSize + column
                             : FirstGridCell + row * GridSize + (column - GridSize);
}

// The first place that can take the focus: a hand card, else the grid's
// first slot. Cell order is reading order, so this is the cycle's start.
CellIndex first(const HandPresence& hand)
{
    for (CellIndex cell = 0; cell < CellCount; ++cell)
        if (canFocus(cell, hand))
            return cell;
    return FirstGridCell;
}

CellIndex cycle(CellIndex from, int step, const HandPresence& hand)
{
    // A place that lost its card may still hold the focus (a press put it
    // there); the cycle goes on from where it stands.
    CellIndex cell = from;
    for (int i = 0; i < CellCount; ++i) {
        cell = (cell + step + CellCount) % CellCount;
        if (canFocus(cell, hand))
            return cell;
    }
    return from;
}

CellIndex walk(CellIndex from, int rowStep, int columnStep, const HandPresence& hand)
{
    int row = rowOf(from), column = columnOf(from);
    for (;;) {
        row += rowStep;
        column += columnStep;
        if (row < 0 || row >= GridSize || column < 0 || column >= BoardColumns)
            return from;
        const CellIndex cell = cellAt(row, column);
        if (canFocus(cell, hand))
            return cell;
    }
}

} // namespace

CellIndex MoveFocus(CellIndex from, FocusMove move, const HandPresence& hand)
{
    if (from < 0 || from >= CellCount)
        return first(hand);
    switch (move) {
    case FocusMove::Next:
        return cycle(from, 1, hand);
    case FocusMove::Previous:
        return cycle(from, -1, hand);
    case FocusMove::Left:
        return walk(from, 0, -1, hand);
    case FocusMove::Right:
        return walk(from, 0, 1, hand);
    case FocusMove::Up:
        return walk(from, -1, 0, hand);
    case FocusMove::Down:
        return walk(from, 1, 0, hand);
    }
    return from;
}
