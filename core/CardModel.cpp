// SPDX-License-Identifier: MIT
#include "core/CardModel.h"

#include <algorithm>

// Checks a grid of card codes for conflicts and empty slots: each card is paired with at most its
// first conflict to the right and first below, lower cell first.
std::vector<ConflictPair> ScanConflicts(const GridCodes& grid)
{
    std::vector<ConflictPair> pairs;
    const auto code = [&grid](CellIndex cell) { return grid[cell - FirstGridCell]; };
    for (CellIndex i = FirstGridCell; i <= LastGridCell; ++i) {
        const CardCode card = code(i);
        if (card == EmptySlot)
            continue;
        // Last cell of i's row: in a grid 4 wide numbered from 1, i = 6 gives 6 - 1 + 3 = 8.
        const CellIndex rowEnd = i - (i - FirstGridCell) % GridSize + GridSize - 1;
        for (CellIndex j = i + 1; j <= rowEnd; ++j) {
            if (Conflict(card, code(j))) {
                pairs.push_back({i, j});
                break;
            }
        }
        for (CellIndex j = i + GridSize; j <= LastGridCell; j += GridSize) {
            if (Conflict(card, code(j))) {
                pairs.push_back({i, j});
                break;
            }
        }
    }
    return pairs;
}

bool GridFull(const GridCodes& grid)
{
    return std::none_of(grid.begin(), grid.end(), [](CardCode c) { return c == EmptySlot; });
}
