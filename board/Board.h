// SPDX-License-Identifier: MIT
#pragma once

#include "board/CardStrip.h"
#include "core/GameModel.h"
#include "core/Layout.h"

#include <QCursor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QKeyEvent;
class TAnnouncer;
class TCard;
class TFlashSequence;
class TKeyboardPlay;

// The board: the hand on the left and the grid on the right, over the whole
// client area. It holds the game, shows it in its 32 cells, plays the
// player's presses and keys, flashes a placement's clashing pairs and tells
// a screen reader what each move did. The window hears only what a check
// leads to.
class TBoard : public QWidget
{
    Q_OBJECT

public:
    // cards: where the card pictures come from; tests give other ones.
    explicit TBoard(QWidget* parent, CardSheet cards = GameCards);

    // The board takes presses and keys: no placement check is showing.
    bool Accepting() const;
    // The game as it stands.
    const GameModel& Model() const { return m_model; }
    const TCardStrip& ImageList1() const { return m_strip; }
    // A cell had no picture for its card: the game cannot be played.
    bool Broken() const { return m_broken; }

    // The cell with the keyboard focus, -1 for none; whether the focus mark
    // is drawn round it, and where, in the board's pixels.
    CellIndex FocusedCell() const;
    bool FocusMarkShown() const;
    QRect FocusMarkArea() const;
    // Plays a key of keyboard play, or only takes it during a check; false
    // if the key is not one of them.
    bool PlayKey(const QKeyEvent& event);

    // Tab and Shift+Tab move through the board, never out of it, wherever
    // in the window they were pressed.
    bool focusNextPrevChild(bool next) override;

    // Shows the game in every cell; the cells are blank until then.
    void ShowGame();

public slots:
    // A press of a mouse button on a cell, played if the board takes input.
    void CardMouseDown(CellIndex cell, Qt::MouseButton button);
    void CardMouseMove(CellIndex cell);
    // A fresh deal, said aloud.
    void NewGame();
    // A fresh deal with three cards of a hint set placed.
    void HintedDeal();
    // Takes the last placement back, the one being checked included.
    void Undo();
    // While held, the check's step on the screen stays.
    void Hold();
    void Release();
    // Tells a screen reader.
    void Say(const QString& text);
    // The focus mark drawn, as a key's use draws it.
    void ShowFocusMark();

signals:
    // A placement's check is over, and it leads to more.
    void answered(PressResult::Answer answer);
    // The last placement left the grid full and clean.
    void solved();
    void undoAvailableChanged(bool available);
    // The card strip has no picture for a card.
    void picturesMissing();
    // Every cell is about to show a fresh deal.
    void dealt();
    // The pointer to show over the whole area the board lies on, the rules
    // and the celebration above it included.
    void pointerChanged(const QCursor& pointer);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    GameModel m_model;
    TCardStrip m_strip;
    std::array<TCard*, CellCount> m_cells{};
    TFlashSequence* m_flashes;
    TKeyboardPlay* m_keys;
    TAnnouncer* m_announcer;
    bool m_broken = false;
    // Every cell changes in a deal: the board is painted once, when all are
    // set, rather than once a cell.
    bool m_dealing = false;
    // What the placement being checked leads to, and what is said once the
    // check is over.
    PressResult::Answer m_then = PressResult::Nothing;
    QString m_checkSentence;

    void showCell(CellIndex cell);
    void showSelection();
    void paintNow();
    // Many cells change at once: the board is painted once, after all.
    void paintOnceAfter(const std::function<void()>& change);
    // A press of the mouse (or an assistive technology) on a cell: the focus
    // goes there, unmarked, and the press is played.
    void cardPressed(CellIndex cell, Qt::MouseButton button);
    void dropSelection();
    void checkPlacement(const PressResult& placement);
    void checkFinished();
    // Ends a running check without answering it: the command that comes
    // next is the player's answer.
    void stopCheck();
    // A fresh deal without a word said.
    void deal();
    void setUndoAvailable();
    // The board came to a screen of another ratio: the cards are drawn again
    // for it.
    void screenRatioChanged(qreal ratio);
};
