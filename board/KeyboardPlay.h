// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"
#include "core/GameModel.h"
#include "core/KeyboardFocus.h"

#include <QObject>
#include <QRect>
#include <array>

class QKeyEvent;
class QWidget;
class TCard;
class TFocusMark;

// Keyboard play: the focus moves over the cells, shown by a mark once a key
// has moved or used it, and a key on the focused cell is a left press there.
// Keys are turned away while the board takes no input.
class TKeyboardPlay : public QObject
{
    Q_OBJECT

public:
    // The mark is drawn over the cells' parent, above every cell made so far.
    TKeyboardPlay(const std::array<TCard*, CellCount>& board, const GameModel& model,
                  QWidget* parent);

    // The cell with the keyboard focus, -1 for none.
    CellIndex FocusedCell() const;
    bool MarkShown() const { return m_markShown && FocusedCell() != -1; }
    // Where the mark is drawn, in the parent's pixels; empty while it is not.
    QRect MarkArea() const;

    // Plays a key of keyboard play, or only takes it while the board does
    // not accept input; false if the key is not one of them.
    bool PlayKey(const QKeyEvent& event, bool accepting);
    void Move(FocusMove move);
    // A press of the mouse on a cell: the focus goes there, unmarked.
    void FocusPressed(CellIndex cell);
    // After a deal: a focus on a cell that shows nothing goes where the first
    // key would take it.
    void FocusAfterDeal();
    void ShowMark(bool shown);

signals:
    // Escape on the board.
    void selectionDropped();
    // Space, Return or Enter on the focused cell.
    void cellPlayed(CellIndex cell);

private:
    const std::array<TCard*, CellCount>& m_board;
    const GameModel& m_model;
    TFocusMark* m_mark;
    bool m_markShown = false;
    HandPresence handPresence() const;
};
