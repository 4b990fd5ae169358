// SPDX-License-Identifier: MIT
#include "core/GameModel.h"

// The member initialisers leave every code 0, which is a real card, so the board is valid only
// once NewGame has run.
GameModel::GameModel()
{
    NewGame();
}

GridCodes GameModel::Grid() const
{
    GridCodes grid{};
    for (int i = 0; i < GridCells; ++i)
        grid[i] = m_codes[FirstGridCell + i];
    return grid;
}

void GameModel::clearSelection()
{
    m_selectedCell = -1;
    m_selectedCode = Blank;
}

PressResult GameModel::Press(CellIndex cell, MouseButton button)
{
    PressResult result;
    if (button != MouseButton::Left || cell < 0 || cell >= CellCount)
        return result;
    // A hand card placed on the grid lies under its slot, out of the
    // pointer's reach; other routes to it are turned away as well, or the
    // card could be placed twice.
    if (IsHandCell(cell) && !(m_positions[cell] == HomePositions[cell]))
        return result;
    const CardCode c = m_codes[cell];
    if (IsHandCell(cell) && c != EmptySlot && c != Blank) {
        // A new selection overwrites the undo record's source cell below, so the last placement
        // can no longer be taken back from here on.
        m_undoAvailable = false;
        if (m_selectedCell != -1) {
            result.What = PressResult::Held; // the first selection stays
            return result;
        }
        m_selectedCell = cell;
        m_selectedCode = c;
        m_lastMove.SourceCell = cell;
        result.What = PressResult::Selected;
        return result;
    }
    if (m_selectedCell == -1)
        return result;
    // A blank hand cell comes here too and drops the selection. Past this test the cell can only
    // be an empty grid slot, as no hand cell is ever given EmptySlot.
    if (c != EmptySlot) {
        clearSelection();
        result.What = PressResult::Dropped;
        return result;
    }

    m_lastMove.TargetCell = cell;
    m_lastMove.TargetCode = c;
    m_codes[cell] = m_selectedCode;
    // The hand cell keeps its code and only moves onto the slot, which is why Undo can bring the
    // card back by restoring its position alone.
    m_positions[m_selectedCell] = m_positions[cell];
    m_undoAvailable = true;
    result.What = PressResult::Placed;
    result.Source = m_selectedCell;
    result.Target = cell;

    // The check: every clash on the grid, old ones included, counts.
    const GridCodes grid = Grid();
    result.Flashes = ScanConflicts(grid);
    m_conflictCount = static_cast<std::int32_t>(result.Flashes.size());
    if (result.Flashes.empty() && GridFull(grid)) {
        result.Solved = true;
        m_undoAvailable = false; // the winning move stays
    }
    // Exactly two pairs ask for the message and four or more for a restart; one or three only
    // flash. The restart is merely reported: the board is left as it stands for the caller to act
    // on.
    if (m_conflictCount == CountForMessage)
        result.Then = PressResult::Message;
    else if (m_conflictCount >= CountForRestart)
        result.Then = PressResult::Restart;
    // Comes after the placement because the steps above still read the selected cell and code.
    clearSelection();
    return result;
}

bool GameModel::DropSelection()
{
    if (m_selectedCell == -1)
        return false;
    clearSelection();
    return true;
}

void GameModel::Undo()
{
    if (!m_undoAvailable)
        return;
    m_positions[m_lastMove.SourceCell] = HomePositions[m_lastMove.SourceCell];
    m_codes[m_lastMove.TargetCell] = m_lastMove.TargetCode;
    // One step only: a second call finds the flag down and changes nothing.
    m_undoAvailable = false;
}

void GameModel::NewGame()
{
    clearSelection();
    for (CellIndex i = 0; i < CellCount; ++i) {
        m_codes[i] = StartCode(i);
        m_positions[i] = HomePositions[i];
    }
    // m_lastMove keeps its old values; this flag alone stops Undo from using them on the new
    // board.
    m_undoAvailable = false;
}

void GameModel::HintedDeal(int set)
{
    NewGame();
    for (const Hint& hint : HintSets[static_cast<std::size_t>(set) % HintSetCount]) {
        m_codes[hint.GridCell] = hint.Card;
        // Unlike a placement, a hint blanks the hand cell instead of moving it: card 11 (suit 2,
        // rank 3) goes to cell 21 and blanks hand cell 4 * 3 + 2 = 14.
        m_codes[HomeCellOf(hint.Card)] = Blank;
    }
}

// Returns the first rule found broken, or null when all hold. The grid pass has to run before the
// hand pass, which compares each hand cell with the onGrid counts it fills.
const char* GameModel::Broken() const
{
    std::array<int, 16> onGrid{};
    for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g) {
        const CardCode c = m_codes[g];
        if (!(m_positions[g] == HomePositions[g]))
            return "a grid cell has moved";
        if (c == EmptySlot)
            continue;
        if (!IsCard(c))
            return "a grid cell shows neither a card nor an empty slot";
        if (++onGrid[c] > 1)
            return "a card is on the grid twice";
        // A placed card's hand control lies under its slot; a hinted one's
        // hand cell is blank.
        const CellIndex hand = HomeCellOf(c);
        // Two states are legal: the hand cell still shows the card and stands on this very slot,
        // or it is blank.
        if (m_codes[hand] == c ? !(m_positions[hand] == m_positions[g]) : m_codes[hand] != Blank)
            return "a card on the grid is still in the hand";
    }
    for (CellIndex h = 0; h < HandCells; ++h) {
        const CardCode c = m_codes[h];
        if (c != Blank && c != InitialDeal[h])
            return "a hand cell shows a card that does not start there";
        const bool home = m_positions[h] == HomePositions[h];
        // Blank is tested before onGrid is indexed, since 255 lies far past its 16 entries.
        if (!home && (c == Blank || onGrid[c] == 0))
            return "a hand cell has left home without being placed";
        if (home && c != Blank && onGrid[c] != 0)
            return "a placed card still stands at home";
        if (c == Blank && onGrid[InitialDeal[h]] == 0)
            return "a blank hand cell whose card is not on the grid";
    }
    if (m_selectedCell != -1) {
        if (!IsHandCell(m_selectedCell) || m_codes[m_selectedCell] != m_selectedCode ||
            !IsCard(m_selectedCode) ||
            !(m_positions[m_selectedCell] == HomePositions[m_selectedCell]))
            return "the selection is not a hand card at home";
        if (m_undoAvailable)
            return "undo is available while a card is selected";
    } else if (m_selectedCode != Blank) {
        return "no selection, yet a selected code";
    }
    if (m_undoAvailable) {
        const CellIndex from = m_lastMove.SourceCell, to = m_lastMove.TargetCell;
        // After a placement the hand cell and the slot show the same card at the same position,
        // and the slot was empty before; Undo relies on all of this.
        if (!IsHandCell(from) || !IsGridCell(to) || m_codes[to] != m_codes[from] ||
            !(m_positions[from] == m_positions[to]) || m_lastMove.TargetCode != EmptySlot)
            return "undo is available but the last placement is not on the board";
    }
    return nullptr;
}
