// SPDX-License-Identifier: MIT
#include "board/Card.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/ImageList.h"

TCard::TCard(CardCode code, CellIndex cell, const TImageList& strip, TForm& window)
    : TImage(nullptr), Cell(cell), m_strip(strip), m_window(window)
{
    AutoSize = true;
    SetAccessibleRole(QAccessible::Button);
    SetCode(code);
    OnMouseDown = [this](TMouseButton button, TShiftState, int, int) {
        if (OnCellMouseDown)
            OnCellMouseDown(Cell, button);
    };
    OnMouseMove = [this](TShiftState, int, int) {
        if (OnCellMouseMove)
            OnCellMouseMove(Cell);
    };
}

void TCard::SetCode(CardCode code)
{
    TBitmap bitmap;
    if (code <= EmptySlot && !m_strip.GetBitmap(code, bitmap)) {
        ShowMessage(QStringLiteral("CAN`T OPEN! BIG TROUBLE :0"));
        // The program ends once control is back in the loop; this call
        // carries on as if the picture had been set.
        Application->Terminate();
    } else {
        SetPicture(bitmap);
    }
    m_code = code;
    describe();
    m_window.RepaintNow();
}

void TCard::MoveTo(int left, int top)
{
    SetLeft(left);
    SetTop(top);
    describe();
}

void TCard::SetSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    describe();
}

CellView TCard::view() const
{
    return {Cell, m_code, m_selected, IsHandCell(Cell) && !(Position() == HomePositions[Cell])};
}

QString TCard::AccessibleName() const
{
    return QString::fromStdString(CellName(view()));
}

void TCard::describe()
{
    const CellView now = view();
    // The state first, so that a screen reader told of the new name reads
    // the new state with it.
    SetAccessibleHidden(ShowsNothing(now));
    SetAccessibleSelection(IsHandCell(Cell) && !ShowsNothing(now), m_selected);
    // The name is worked out whenever it is asked for; a change is told only
    // while an assistive technology listens, as building the words and the
    // cell's accessible object for nobody would cost every new game.
    if (QAccessible::isActive())
        setAccessibleName(AccessibleName());
}
