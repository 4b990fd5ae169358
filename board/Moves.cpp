// SPDX-License-Identifier: MIT
// The player's side of the game: selecting and placing cards, undo, new game
// and the hinted deal.
#include "app/Unit1.h"
#include "board/Card.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

namespace
{

// Counts the placement check can leave that the move answers.
constexpr int CountForMessage = 2;
constexpr int CountForRestart = 4;

const QString RuleMessage = QStringLiteral(
    "В пасьянсе не допускается совпадения мастей или значений карт по вертикали и горизонтали!");
const QString RuleCaption = QStringLiteral("Ошибка!");

void ClearSelection()
{
    SelectedCell = -1;
    SelectedCode = Blank;
}

} // namespace

void TForm1::CardMouseDown(CellIndex cell, TMouseButton button)
{
    if (CheckInProgress || button != TMouseButton::mbLeft)
        return;
    const CardCode c = Board[cell]->Code();
    if (IsHandCell(cell) && c != EmptySlot && c != Blank) {
        Cancel_Move->SetEnabled(false);
        if (SelectedCell != -1)
            return; // the first selection stays
        SelectedCell = cell;
        SelectedCode = c;
        LastMove.SourceCell = cell;
        SetCursor(crDrag);
        return;
    }
    if (SelectedCell == -1)
        return;
    if (c != EmptySlot) {
        ClearSelection();
        return;
    }
    LastMove.TargetCell = cell;
    LastMove.TargetCode = c;
    Board[cell]->SetCode(SelectedCode);
    const CellPosition slot = Board[cell]->Position();
    Board[SelectedCell]->MoveTo(slot.Left, slot.Top);
    Cancel_Move->SetEnabled(true);
    CheckPlacement();
    if (ConflictCount == CountForMessage)
        MessageBoxA(this, RuleMessage, RuleCaption, MB_OK | MB_ICONERROR);
    if (ConflictCount >= CountForRestart)
        New_gameClick();
    ClearSelection();
}

void TForm1::CardMouseMove(CellIndex cell)
{
    if (IsGridCell(cell) && Board[cell]->Code() == EmptySlot)
        SetCursor(crHandPoint);
}

void TForm1::New_gameClick()
{
    // Held back while a placement check flashes: it would leave a card drawn
    // inverted, and the old position's count would be answered over the new.
    if (CheckInProgress)
        return;
    SalutTimer->SetEnabled(false);
    ShellTimer->SetEnabled(false);
    PaintBox1->SetVisible(false);
    ParticleSystem.Clear();
    // A new game also ends a banner still blinking, so that its frames and
    // the fireworks after it cannot run over the fresh deal.
    Timer1->SetEnabled(false);
    BlinkCounter = 0;
    Help->SetEnabled(true);
    ClearSelection();
    for (CellIndex i = 0; i < CellCount; ++i) {
        Board[i]->SetCode(StartCode(i));
        Board[i]->MoveTo(HomePositions[i].Left, HomePositions[i].Top);
    }
    Cancel_Move->SetEnabled(false);
}

void TForm1::Cancel_MoveClick()
{
    if (CheckInProgress)
        return;
    const CellPosition home = HomePositions[LastMove.SourceCell];
    Board[LastMove.SourceCell]->MoveTo(home.Left, home.Top);
    Board[LastMove.TargetCell]->SetCode(LastMove.TargetCode);
    Cancel_Move->SetEnabled(false);
}

void TForm1::PromptClick()
{
    if (CheckInProgress)
        return;
    New_gameClick();
    const auto& set = HintSets[Random(HintSetCount)];
    for (const Hint& hint : set) {
        Board[hint.GridCell]->SetCode(hint.Card);
        Board[HomeCellOf(hint.Card)]->SetCode(Blank);
    }
}
