// SPDX-License-Identifier: MIT
#pragma once

#include "core/Layout.h"

#include <array>
#include <cstdint>
#include <vector>

// What a cell shows: a card 0..15 (suit = code / 4, rank = code % 4), the
// empty grid slot, or nothing at all.
using CardCode = std::uint8_t;
using CellIndex = std::int32_t;

constexpr CardCode EmptySlot = 16;
constexpr CardCode Blank = 255;

constexpr int CellCount = 32;
constexpr int HandCells = 16; // cells 0..15 are the hand
constexpr CellIndex FirstGridCell = 16;
constexpr CellIndex LastGridCell = 31;
constexpr int GridSize = 4;
constexpr int GridCells = 16;

// Suits and ranks in code order.
enum Suit { Clubs, Spades, Hearts, Diamonds };
enum Rank { Ace, King, Queen, Jack };

constexpr bool IsCard(CardCode code)
{
    return code < 16;
}
constexpr int SuitOf(CardCode code)
{
    return code / 4;
}
constexpr int RankOf(CardCode code)
{
    return code % 4;
}
constexpr CardCode CodeOf(int suit, int rank)
{
    return static_cast<CardCode>(4 * suit + rank);
}
constexpr bool IsHandCell(CellIndex cell)
{
    return cell >= 0 && cell < HandCells;
}
constexpr bool IsGridCell(CellIndex cell)
{
    return cell >= FirstGridCell && cell <= LastGridCell;
}

// Two cards clash when they share a suit or a rank.
constexpr bool Conflict(CardCode a, CardCode b)
{
    return IsCard(a) && IsCard(b) && (SuitOf(a) == SuitOf(b) || RankOf(a) == RankOf(b));
}

struct CellPosition {
    std::int32_t Left;
    std::int32_t Top;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// Where each cell's top-left corner stands at the start of a game, in client
// pixels: the hand as four fanned rows, the grid as a 4 by 4 block.
constexpr std::array<CellPosition, CellCount> MakeHomePositions()
{
    std::array<CellPosition, CellCount> table{};
    for (int i = 0; i < HandCells; ++i)
        table[i] = {layout::HandLefts[i % 4], layout::CellsTop + layout::RowStep * (i / 4)};
    for (int i = 0; i < HandCells; ++i)
        table[HandCells + i] = {layout::GridLeft + layout::GridColumnStep * (i % 4),
                                layout::CellsTop + layout::RowStep * (i / 4)};
    return table;
}
inline constexpr std::array<CellPosition, CellCount> HomePositions = MakeHomePositions();

// The code each hand cell shows at the start of a game: each hand row one
// rank, each hand column one suit.
constexpr std::array<CardCode, HandCells> InitialDeal = [] {
    std::array<CardCode, HandCells> deal{};
    for (int i = 0; i < HandCells; ++i)
        deal[i] = static_cast<CardCode>(4 * (i % 4) + i / 4);
    return deal;
}();

// The code cell shows at the start of a game.
constexpr CardCode StartCode(CellIndex cell)
{
    return IsHandCell(cell) ? InitialDeal[cell] : EmptySlot;
}

// The hand cell where a card starts.
constexpr CellIndex HomeCellOf(CardCode card)
{
    return 4 * RankOf(card) + SuitOf(card);
}

// A hinted deal puts three cards in the grid; four such sets are known.
struct Hint {
    CardCode Card;
    CellIndex GridCell;
};
constexpr int HintSetCount = 4;
constexpr std::array<std::array<Hint, 3>, HintSetCount> HintSets{{
    {{{11, 21}, {0, 23}, {1, 30}}},
    {{{6, 19}, {12, 26}, {11, 29}}},
    {{{5, 16}, {12, 22}, {14, 24}}},
    {{{9, 18}, {10, 27}, {0, 31}}},
}};

// The grid's codes, cell 16 first.
using GridCodes = std::array<CardCode, 16>;

struct ConflictPair {
    CellIndex First;  // the scanned cell
    CellIndex Second; // its partner, to the right or below
    friend bool operator==(const ConflictPair&, const ConflictPair&) = default;
};

// The placement check's scan: for each grid cell in order, the first clashing
// card to its right, then the first below it; empty slots are passed over and
// diagonals never compared. The pairs come in the order they are to flash.
std::vector<ConflictPair> ScanConflicts(const GridCodes& grid);

bool GridFull(const GridCodes& grid);
