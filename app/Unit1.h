// SPDX-License-Identifier: MIT
#pragma once

#include "board/CardStrip.h"
#include "celebration/Banner.h"
#include "celebration/Fireworks.h"
#include "core/Celebration.h"
#include "core/GameModel.h"
#include "core/KeyboardFocus.h"
#include "core/Layout.h"
#include "core/TitleColours.h"
#include "platform/Form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTimer>
#include <array>
#include <memory>

class QKeyEvent;
class TApplication;
class TCard;
class TFocusMark;
class TRulesPicture;

inline const QString DefaultCardStrip = QStringLiteral(":/art/cards.png");

// The main window: the hand on the left, the grid on the right, the menu bar,
// the rules picture, and the celebration's timers and drawing area. It shows
// the game model and the celebration, and turns the player's input into
// their operations.
class TForm1 : public TForm
{
    Q_OBJECT

public:
    // cardStrip: where the card pictures are read from; tests point it
    // elsewhere.
    explicit TForm1(TApplication* owner, const QString& cardStrip = DefaultCardStrip);
    ~TForm1() override;

    // Components, in the order the window declares them.
    QMenuBar* MainMenu1;
    TCardStrip ImageList1{layout::CardWidth, layout::CardHeight};
    QMenu* Game;
    QAction* New_game;
    QAction* Cancel_Move;
    QAction* Prompt;
    QAction* Exit;
    QMenu* Help;
    QAction* Rules;
    QAction* Authors;
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QWidget* Panel1;
    TRulesPicture* Image1;
    QTimer* Timer1;
    QTimer* SalutTimer;
    TFireworks* PaintBox1;
    QTimer* ShellTimer;
    // The victory banner, above the cards and beneath the fireworks.
    TBanner* Banner;
    // Says what a move did, for a screen reader.
    QWidget* Announcer;

    // The game the board shows, and its 32 cells in index order.
    GameModel Model;
    std::array<TCard*, CellCount> Board{};
    // The banner and the fireworks, for the life of the window.
    Celebration Victory;
    // The About title's base colour, carried from one dialog to the next.
    std::int32_t AboutTitleColour = TitleStartColour;

    void FormDestroy();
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
    // the banner.
    void CheckPlacement(const PressResult& placement);
    void CheckSolved();

    // The celebration.
    void Timer1Timer();
    void ShellTimerTimer();
    void SalutTimerTimer();

    // The About dialog.
    void AuthorsClick();

    // The cell with the keyboard focus, -1 for none.
    CellIndex FocusedCell() const;
    // Whether the focus mark is drawn round it.
    bool FocusMarkShown() const { return m_focusMarkShown && FocusedCell() != -1; }
    // Where the mark is drawn, in client pixels; empty while it is not.
    QRect FocusMarkArea() const;

    // The menu command whose shortcut is exactly this press, usable or not;
    // nullptr if none.
    QAction* MenuShortcut(QKeyCombination press) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab move through the board, never out of it.
    bool focusNextPrevChild(bool next) override;

private:
    // Runs handler when command is chosen, only while the command's menu is
    // available too: clicks and shortcuts cannot reach a command of an
    // unavailable menu, but an assistive technology's press can.
    void onChosen(QAction* command, void (TForm1::*handler)());
    // A command can run: it and its menu are both available, and no modal
    // dialog holds the window.
    static bool usable(const QAction* command);
    // The keyboard's focus mark, shown from the first key that moves or uses
    // the focus until the next press of the mouse on a cell.
    TFocusMark* m_focusMark = nullptr;
    bool m_focusMarkShown = false;
    // A press of the mouse (or an assistive technology) on a cell: the focus
    // goes there, unmarked, and the press is played.
    void cardPressed(CellIndex cell, Qt::MouseButton button);
    // Plays a key of keyboard play; false if the key is not one of them.
    bool playKey(const QKeyEvent& event);
    void moveFocus(FocusMove move);
    // Says a cell's name as it is now, and more after it.
    void announceCell(CellIndex cell, const QString& more = {});
    // New_gameClick without a word said; false while a check holds it back.
    bool newGame();
    void showFocusMark(bool shown);
    HandPresence handPresence() const;
    // The banner's last frame is on the window, to be wiped when the window
    // system next has the window repainted.
    bool m_lastBannerFrameShown = false;
    // Puts the celebration back above every other control of the client.
    void raiseCelebration();
    // The window came to a screen of another ratio: its pictures are drawn
    // again for it.
    void screenRatioChanged(qreal ratio);
};

extern TForm1* Form1;

inline const QString MainCaption = QStringLiteral("Пасьянс \"Брезальный торвиль\"");
