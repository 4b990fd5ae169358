// SPDX-License-Identifier: MIT
#include "board/KeyboardPlay.h"

#include "board/Card.h"
#include "board/FocusMark.h"

#include <QKeyEvent>

// Turns key presses into focus moves or signals without storing a cell index: the window's focus
// widget is the state, and FocusedCell looks it up afresh. PlayKey sends arrows to Move and
// reports its other keys as signals, so the game model is only read here. After the focus moves,
// ShowMark has to be called, as the mark does not follow by itself.
TKeyboardPlay::TKeyboardPlay(const std::array<TCard*, CellCount>& board, const GameModel& model,
                             QWidget* parent)
    : QObject(parent), m_board(board), m_model(model), m_mark(new TFocusMark(parent))
{
}

CellIndex TKeyboardPlay::FocusedCell() const
{
    // The window keeps its focus widget while inactive, so the cell is still found then.
    const QWidget* focused = m_mark->window()->focusWidget();
    for (TCard* card : m_board)
        if (card == focused)
            return card->Cell;
    return -1;
}

QRect TKeyboardPlay::MarkArea() const
{
    return m_mark->isVisible() ? m_mark->geometry() : QRect();
}

HandPresence TKeyboardPlay::handPresence() const
{
    HandPresence hand{};
    // A card moved away from its home position counts as absent even if its code remains.
    for (CellIndex cell = 0; cell < HandCells; ++cell)
        hand[static_cast<std::size_t>(cell)] =
            IsCard(m_model.Code(cell)) && m_model.Position(cell) == HomePositions[cell];
    return hand;
}

void TKeyboardPlay::ShowMark(bool shown)
{
    // Stored even when no cell has the focus, so FocusAfterDeal can pass the same choice on.
    m_markShown = shown;
    const CellIndex cell = FocusedCell();
    if (shown && cell != -1) {
        m_mark->Surround(m_board[cell]->geometry());
        m_mark->show();
    } else {
        m_mark->hide();
    }
}

void TKeyboardPlay::Move(FocusMove move)
{
    m_board[MoveFocus(FocusedCell(), move, handPresence())]->setFocus(Qt::OtherFocusReason);
    ShowMark(true);
}

void TKeyboardPlay::FocusPressed(CellIndex cell)
{
    m_board[cell]->setFocus(Qt::MouseFocusReason);
    ShowMark(false);
}

void TKeyboardPlay::FocusAfterDeal()
{
    if (const CellIndex cell = FocusedCell(); cell != -1 && m_board[cell]->ShowsNothing()) {
        // Passing -1 makes the choice independent of the emptied cell.
        m_board[MoveFocus(-1, FocusMove::Next, handPresence())]->setFocus(Qt::OtherFocusReason);
        ShowMark(m_markShown);
    }
}

bool TKeyboardPlay::PlayKey(const QKeyEvent& event, bool accepting)
{
    // Shift is not tested, so Shift+Left moves just as Left does.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event.key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        if (!accepting)
            return true;
        Move(key == Qt::Key_Left    ? FocusMove::Left
             : key == Qt::Key_Right ? FocusMove::Right
             : key == Qt::Key_Up    ? FocusMove::Up
                                    : FocusMove::Down);
        return true;
    }
    if (!press && key != Qt::Key_Escape)
        return false;
    if (!accepting)
        return true;
    ShowMark(true);
    if (key == Qt::Key_Escape)
        emit selectionDropped();
    else if (const CellIndex cell = FocusedCell(); cell != -1)
        emit cellPlayed(cell);
    // Space with no focused cell also ends here: nothing is emitted, yet the key counts as taken.
    return true;
}
