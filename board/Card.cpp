// SPDX-License-Identifier: MIT
#include "board/Card.h"

#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

TCard::TCard(CardCode code, CellIndex cell) : TImage(nullptr), Cell(cell)
{
    Transparent = false;
    AutoSize = true;
    SetCode(code);
    OnMouseDown = [this](TMouseButton button, TShiftState, int, int) {
        Form1->CardMouseDown(Cell, button);
    };
    OnMouseMove = [this](TShiftState, int, int) { Form1->CardMouseMove(Cell); };
}

void TCard::SetCode(CardCode code)
{
    TBitmap bitmap;
    try {
        if (code <= EmptySlot)
            Form1->ImageList1->GetBitmap(code, bitmap);
        SetPicture(bitmap);
    } catch (const EPlatformError&) {
        ShowMessage(QStringLiteral("CAN`T OPEN! BIG TROUBLE :0"));
        // The program ends once control is back in the loop; this call
        // carries on as if the picture had been set.
        Application->Terminate();
    }
    m_code = code;
    Form1->RepaintNow();
}

void TCard::MoveTo(int left, int top)
{
    SetLeft(left);
    SetTop(top);
}
