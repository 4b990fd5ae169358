// SPDX-License-Identifier: MIT
#pragma once

#include "core/Celebration.h"
#include "core/GameModel.h"
#include "core/Layout.h"
#include "core/TitleColours.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/ImageList.h"
#include "platform/Menu.h"
#include "platform/Timer.h"

#include <QString>
#include <array>
#include <memory>

class TApplication;
class TCard;

inline const QString DefaultCardStrip = QStringLiteral(":/art/cards.png");

// The main window: the hand on the left, the grid on the right, the menu bar,
// the rules picture, and the celebration's timers and drawing area. It shows
// the game model and the celebration, and turns the player's input into
// their operations.
class TForm1 : public TForm
{
public:
    // cardStrip: where the card pictures are read from; tests point it
    // elsewhere.
    explicit TForm1(TApplication* owner, const QString& cardStrip = DefaultCardStrip);
    ~TForm1() override;

    // Components, in the order the window declares them.
    std::unique_ptr<TMainMenu> MainMenu1;
    std::unique_ptr<TImageList> ImageList1;
    TMenuItem* Game;
    TMenuItem* New_game;
    TMenuItem* Cancel_Move;
    TMenuItem* Prompt;
    TMenuItem* Exit;
    TMenuItem* Help;
    TMenuItem* Rules;
    TMenuItem* Authors;
    TMenuItem* N2;
    TMenuItem* N3;
    TMenuItem* N4;
    QWidget* Panel1;
    TImage* Image1;
    TTimer* Timer1;
    TTimer* SalutTimer;
    TPaintBox* PaintBox1;
    TTimer* ShellTimer;

    // The game the board shows, and its 32 cells in index order.
    GameModel Model;
    std::array<TCard*, CellCount> Board{};
    // The banner and the fireworks, for the life of the window.
    Celebration Victory;
    // The About title's base colour, carried from one dialog to the next.
    std::int32_t AboutTitleColour = TitleStartColour;

    void FormDestroy();
    void FormKeyDown(std::uint16_t& key, TShiftState shift);
    void ExitClick();
    void RulesClick();
    void Image1Click();

    // The player's moves.
    void CardMouseDown(CellIndex cell, TMouseButton button);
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

};

extern TForm1* Form1;

inline const QString MainCaption = QStringLiteral("Пасьянс \"Брезальный торвиль\"");
