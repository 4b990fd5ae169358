// SPDX-License-Identifier: MIT
#pragma once

#include "board/CardModel.h"
#include "celebration/Particles.h"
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

// The main window: the hand on the left, the grid on the right, the menu bar,
// the rules picture, and the celebration's timers and drawing area.
class TForm1 : public TForm
{
public:
    explicit TForm1(TApplication* owner);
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

    // The fireworks' particles, for the life of the window.
    TParticleSystem ParticleSystem;

    void FormCreate();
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

    // The placement check.
    void CheckPlacement();
    void CheckSolved();

    // The celebration.
    void Timer1Timer();
    void ShellTimerTimer();
    void SalutTimerTimer();

    // The About dialog.
    void AuthorsClick();

    // Where the card strip is read from; tests point it elsewhere.
    static QString CardStripPath;
};

extern TForm1* Form1;

// The window's fixed geometry and caption.
inline const QString MainCaption = QStringLiteral("Пасьянс \"Брезальный торвиль\"");
constexpr int ClientWidth = 602;
constexpr int ClientHeight = 459;
constexpr int OuterWidth = 610;
constexpr int OuterHeight = 505;

// Module-level state of the game.
struct TLastMove {
    std::int32_t SourceCell = 0;
    std::int32_t TargetCell = 0;
    CardCode TargetCode = 0;
};

extern std::array<TCard*, CellCount> Board;
extern std::array<CellPosition, CellCount> HomePositions;
extern std::int32_t SelectedCell;
extern CardCode SelectedCode;
extern TLastMove LastMove;
extern bool CheckInProgress;
extern std::int32_t ConflictCount;
extern std::int32_t BlinkCounter;
extern QString BannerLine1;
extern QString BannerLine2;
