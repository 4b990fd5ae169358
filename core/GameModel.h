// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"

#include <array>
#include <cstdint>
#include <vector>

enum class MouseButton { Left, Right, Middle };

// The undo record of the last placement.
struct LastMoveRecord {
    std::int32_t SourceCell = 0;
    std::int32_t TargetCell = 0;
    CardCode TargetCode = 0;
    friend bool operator==(const LastMoveRecord&, const LastMoveRecord&) = default;
};

// What a press on a cell did, for the window to show.
struct PressResult {
    enum Kind {
        Ignored,  // another button, or nothing to do
        Selected, // a hand card is selected now; undo is unavailable
        Held,     // a hand card pressed while one is selected: selection kept, undo unavailable
        Dropped,  // the selection was dropped
        Placed,   // the selected card went onto an empty slot and was checked
    };
    // What a placement leads to once its pairs have flashed.
    enum Answer { Nothing, Message, Restart };

    Kind What = Ignored;
    // For a placement: the hand cell whose card moved and the slot it went to,
    CellIndex Source = -1;
    CellIndex Target = -1;
    // the pairs to flash, in order,
    std::vector<ConflictPair> Flashes;
    // whether the grid is now full and clean (the banner starts),
    bool Solved = false;
    // and what follows the flashes.
    Answer Then = Nothing;
};

// One game: what each of the 32 cells shows and where it stands, the
// selection, the undo record, and the placement check's count. Plain C++; the
// window shows it and turns the player's input into its operations.
class GameModel
{
public:
    GameModel();

    CardCode Code(CellIndex cell) const { return m_codes[cell]; }
    CellPosition Position(CellIndex cell) const { return m_positions[cell]; }
    GridCodes Grid() const;

    CellIndex SelectedCell() const { return m_selectedCell; }
    CardCode SelectedCode() const { return m_selectedCode; }
    const LastMoveRecord& LastMove() const { return m_lastMove; }
    bool UndoAvailable() const { return m_undoAvailable; }
    std::int32_t ConflictCount() const { return m_conflictCount; }
    // A press of a mouse button on a cell.
    PressResult Press(CellIndex cell, MouseButton button);
    // Puts the selected card back down, as a press on an occupied slot does;
    // false if nothing was selected.
    bool DropSelection();

    // Takes the last placement back: no check, the count stays.
    void Undo();
    // Every cell at home with its starting code; nothing selected, no undo.
    void NewGame();
    // A new game with the hint set `set` (0..3, the random draw) dealt.
    void HintedDeal(int set);

    // The empty description of what is wrong with the state, or what is.
    // Holds after every operation.
    const char* Broken() const;

private:
    std::array<CardCode, CellCount> m_codes{};
    std::array<CellPosition, CellCount> m_positions{};
    CellIndex m_selectedCell = -1;
    CardCode m_selectedCode = Blank;
    LastMoveRecord m_lastMove;
    bool m_undoAvailable = false;
    std::int32_t m_conflictCount = 0;

    void clearSelection();
};

// Counts the placement check can leave that a move answers.
inline constexpr int CountForMessage = 2;
inline constexpr int CountForRestart = 4;
