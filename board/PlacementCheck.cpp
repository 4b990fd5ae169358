// SPDX-License-Identifier: MIT
// The rule of the game applied after every placement: clashing pairs flash,
// are counted, and a full clean grid starts the celebration.
#include "board/PlacementCheck.h"

#include "app/Unit1.h"
#include "board/Card.h"
#include "platform/Application.h"
#include "platform/Sleep.h"

namespace
{

constexpr std::uint32_t FlashStep = 100; // ms each half of a cell's flash lasts

GridCodes CurrentGrid()
{
    GridCodes grid{};
    for (int i = 0; i < 16; ++i)
        grid[i] = Board[FirstGridCell + i]->Code();
    return grid;
}

void FlashStepOn(TCard* card)
{
    InvertCell(card->PictureCanvas());
    Application->ProcessMessages();
    Sleep(FlashStep);
}

} // namespace

void InvertCell(TCanvas& canvas)
{
    const TCopyMode saved = canvas.CopyMode;
    canvas.CopyMode = TCopyMode::cmDstInvert;
    canvas.CopyRect(canvas.ClipRect(), canvas, canvas.ClipRect());
    canvas.CopyMode = saved;
}

void TForm1::CheckPlacement()
{
    ConflictCount = 0;
    CheckInProgress = true;
    // Commands that change the board are held back while this runs, so the
    // grid scanned now is the grid that flashes.
    const std::vector<ConflictPair> pairs = ScanConflicts(CurrentGrid());
    for (const ConflictPair& pair : pairs) {
        FlashStepOn(Board[pair.First]);
        FlashStepOn(Board[pair.First]);
        FlashStepOn(Board[pair.Second]);
        FlashStepOn(Board[pair.Second]);
        ++ConflictCount;
    }
    if (pairs.empty())
        CheckSolved();
    CheckInProgress = false;
}

void TForm1::CheckSolved()
{
    if (!GridFull(CurrentGrid()))
        return;
    Timer1->SetEnabled(true);
    Cancel_Move->SetEnabled(false);
}
