// SPDX-License-Identifier: MIT
#pragma once

#include "app/Form.h"
#include "app/Menus.h"
#include "board/CardStrip.h"
#include "board/KeyboardPlay.h"
#include "celebration/CelebrationRunner.h"
#include "core/Celebration.h"
#include "core/GameModel.h"
#include "core/Layout.h"
#include "core/TitleColours.h"

#include <QKeyCombination>
#include <QString>
#include <QTimer>
#include <array>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QTimer;
class TAnnouncer;
class TBanner;
class TCard;
class TFireworks;
class TFlashSequence;
class TRulesPicture;

inline const QString DefaultCardStrip = QStringLiteral(":/art/cards.png");

// The main window: the hand on the left, the grid on the right, the menu bar,
// the rules picture and the celebration. It puts the parts together and
// turns the player's input into the game model's operations.
class TForm1 : public TForm
{
    Q_OBJECT

public:
    // cardStrip: where the card pictures are read from; tests point it
    // elsewhere.
    explicit TForm1(const QString& cardStrip = DefaultCardStrip);
    ~TForm1() override;

    QMenuBar* MainMenu1;                                          // the menu bar
    TCardStrip ImageList1{layout::CardWidth, layout::CardHeight}; // the cards' pictures
    QMenu* Game;                                                  // the Game menu
    QAction* New_game;                                            // F2: a fresh deal
    QAction* Cancel_Move;                                         // Delete: undo
    QAction* Prompt;                                              // the hinted deal
    QAction* Exit;                                                // F10: quit
    QMenu* Help;                                                  // the Help menu
    QAction* Rules;                                               // shows the rules picture
    QAction* Authors;                                             // the About dialog
    QAction* N2;                                                  // separator before Exit
    QAction* N3;                                                  // separator after New_game
    QAction* N4;                                                  // separator before Authors
    QWidget* Panel1;       // holds the rules picture until first shown; never shown itself
    TRulesPicture* Image1; // the rules picture, over the whole client area when shown
    QTimer* Timer1;        // the banner's frames
    QTimer* SalutTimer;    // the fireworks' frames
    TFireworks* PaintBox1; // the fireworks, over the hand
    QTimer* ShellTimer;    // the fireworks' shell launches
    TBanner* Banner;       // the victory banner, above the cards, beneath the fireworks
    TAnnouncer* Announcer; // says what a move did, for a screen reader; shows nothing

    // The game the board shows, and its 32 cells in index order.
    GameModel Model;
    std::array<TCard*, CellCount> Board{};
    // The banner and the fireworks, for the life of the window.
    Celebration Victory;
    // The About title's base colour, carried from one dialog to the next.
    std::int32_t AboutTitleColour = TitleStartColour;
    // The placement check's flashes, keyboard play, and the celebration.
    TFlashSequence* Flashes;
    TKeyboardPlay* Keys;
    TCelebrationRunner* Celebrate;

    // A cell had no picture for its card: the game cannot be played.
    bool Broken() const { return m_broken; }

    void FormDestroy()
    {
        SalutTimer->stop();
        ShellTimer->stop();
    }
    // A key no menu command took.
    void FormKeyDown(QKeyEvent* event);
    void ExitClick();
    void RulesClick();
    void Image1Click();

    // The player's moves.
    void CardMouseDown(CellIndex cell, Qt::MouseButton button);
    void CardMouseMove(CellIndex cell);
    void New_gameClick();
    void Cancel_MoveClick();
    void PromptClick();

    // The placement check, shown: the pairs flash, a clean full grid starts
    // the banner; what the placement leads to follows once they have.
    void CheckPlacement(const PressResult& placement);
    void CheckSolved();

    // The celebration.
    void Timer1Timer() { Celebrate->BannerTick(); }
    void ShellTimerTimer() { Celebrate->ShellTick(); }
    void SalutTimerTimer() { Celebrate->FrameTick(); }

    // The About dialog.
    void AuthorsClick();

    // The cell with the keyboard focus, -1 for none; whether the focus mark
    // is drawn round it, and where, in client pixels.
    CellIndex FocusedCell() const { return Keys->FocusedCell(); }
    bool FocusMarkShown() const { return Keys->MarkShown(); }
    QRect FocusMarkArea() const { return Keys->MarkArea(); }

    // The menu command whose shortcut is exactly this press, usable or not;
    // nullptr if none.
    QAction* MenuShortcut(QKeyCombination press) const { return ::MenuShortcut(*this, press); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab move through the board, never out of it.
    bool focusNextPrevChild(bool next) override;

private:
    bool m_broken = false;
    // Every cell changes in a deal: the client is painted once, when all
    // are set, rather than once a cell.
    bool m_dealing = false;
    // The placement whose check is shown, and what is said once it is over.
    PressResult m_placement;
    QString m_checkSentence;
    // Shows cell as the model has it.
    void showCell(CellIndex cell);
    void showSelection();
    // A press of the mouse (or an assistive technology) on a cell: the focus
    // goes there, unmarked, and the press is played.
    void cardPressed(CellIndex cell, Qt::MouseButton button);
    void dropSelection();
    void checkFinished();
    // Ends a running check without answering it: the command that comes
    // next is the player's answer.
    void stopCheck();
    // New_gameClick without a word said.
    void newGame();
    // The window came to a screen of another ratio: its pictures are drawn
    // again for it.
    void screenRatioChanged(qreal ratio);
};

extern TForm1* Form1;

inline const QString MainCaption = QStringLiteral("Пасьянс \"Брезальный торвиль\"");
