// SPDX-License-Identifier: MIT
#pragma once

#include "app/Form.h"
#include "board/Board.h"

#include <QKeyCombination>
#include <QString>
#include <cstdint>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class TCelebrationRunner;
class TRulesPicture;

// The main window: the board, the menu bar, the rules picture and the
// celebration, put together. It runs the menu commands, answers what a
// placement's check leads to, and starts the celebration on a win.
class TForm1 : public TForm
{
    Q_OBJECT

public:
    // cards: where the card pictures come from; tests give other ones.
    explicit TForm1(CardSheet cards = GameCards);
    ~TForm1() override;

    // A cell had no picture for its card: the game cannot be played.
    bool Broken() const { return Board->Broken(); }
    // The About title's base colour, carried from one dialog to the next.
    std::int32_t AboutTitleColour() const { return m_aboutTitleColour; }

    // The menu command whose shortcut is exactly this press, usable or not;
    // nullptr if none.
    QAction* MenuShortcut(QKeyCombination press) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override { return Board->focusNextPrevChild(next); }

private:
    QMenuBar* MainMenu1;           // the menu bar
    QMenu* Game;                   // the Game menu
    QAction* New_game;             // F2: a fresh deal
    QAction* Cancel_Move;          // Delete: undo
    QAction* Prompt;               // the hinted deal
    QAction* Exit;                 // F10: quit
    QMenu* Help;                   // the Help menu
    QAction* Rules;                // shows the rules picture
    QAction* Authors;              // the About dialog
    QAction* N2;                   // separator before Exit
    QAction* N3;                   // separator after New_game
    QAction* N4;                   // separator before Authors
    QWidget* Panel1;               // holds the rules picture until first shown; never shown itself
    TRulesPicture* Image1;         // the rules picture, over the whole client area when shown
    TBoard* Board;                 // the hand and the grid
    TCelebrationRunner* Celebrate; // the banner and the fireworks
    std::int32_t m_aboutTitleColour;

    void BuildMenus();
    void FormDestroy();
    // A key no menu command and no part of the board took.
    void FormKeyDown(QKeyEvent* event);

    // The menu commands.
    void New_gameClick();
    void Cancel_MoveClick();
    void PromptClick();
    void ExitClick();
    void RulesClick();
    void Image1Click();
    void AuthorsClick();

    // What a placement's check leads to.
    void checkAnswered(PressResult::Answer answer);
    void picturesMissing();
};

inline const QString MainCaption = QStringLiteral("Пасьянс \"Брезальный торвиль\"");
