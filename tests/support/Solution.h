// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"

// Solved grids for the tests: from two orthogonal Latin squares, suit r xor c
// and rank r xor 2c (2c taken in the field of four elements), relabelled by
// the shifts.
inline CardCode SolutionCard(CellIndex gridCell, int suitShift = 0, int rankShift = 0)
{
    constexpr int twice[4] = {0, 2, 3, 1};
    const int r = (gridCell - FirstGridCell) / GridSize, c = (gridCell - FirstGridCell) % GridSize;
    return CodeOf(((r ^ c) + suitShift) % 4, ((r ^ twice[c]) + rankShift) % 4);
}

inline GridCodes SolvedGrid(int suitShift = 0, int rankShift = 0)
{
    GridCodes g{};
    for (int i = 0; i < GridCells; ++i)
        g[i] = SolutionCard(FirstGridCell + i, suitShift, rankShift);
    return g;
}
