// SPDX-License-Identifier: MIT
#pragma once

// Every timing and position the game fixes, named once: the code, the tests
// and the benchmarks all read them from here. Times are milliseconds,
// positions client pixels of the window concerned.

#include <array>
#include <cstdint>

struct Box {
    int Left;
    int Top;
    int Width;
    int Height;
};

struct Spot {
    int X;
    int Y;
};

namespace layout
{

// The main window: a fixed client area below the menu bar; the outer size is
// what the window asks for, the frame itself being the window manager's.
inline constexpr int ClientWidth = 602;
inline constexpr int ClientHeight = 459;
inline constexpr int OuterWidth = 610;
inline constexpr int OuterHeight = 505;
// The height inside the frame with the 19-pixel menu bar of the test and
// benchmark machines' fonts: shells start from the bottom of it there.
inline constexpr int ReferenceInnerHeight = ClientHeight + 19;

// The longest side, in device pixels, of a window any screen can show: X11
// and Wayland carry sizes and places as 16-bit numbers.
inline constexpr int LargestWindowSide = 32767;

// Every card picture, and so every cell.
inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 96;

// The hand: four fanned rows; the grid: a 4 by 4 block with 15-pixel gaps.
inline constexpr std::array<int, 4> HandLefts{15, 50, 86, 121};
inline constexpr int GridLeft = 256;
inline constexpr int GridColumnStep = 86;
inline constexpr int CellsTop = 15;
inline constexpr int RowStep = 111;

// The fireworks area over the hand, beneath every card.
inline constexpr Box FireworksArea{0, 56, 255, 403};
// The panel that holds the rules picture until it is first shown, and the
// picture's place inside it.
inline constexpr Box RulesPanel{276, 0, 89, 81};
inline constexpr Box RulesPictureInPanel{1, 1, 87, 79};

// The victory banner's two lines, over the emptied hand.
inline constexpr Spot BannerLine1At{3, 5};
inline constexpr Spot BannerLine2At{35, 30};
inline constexpr int BannerPointSize = 18;

// The About dialog.
inline constexpr int AboutClientWidth = 370;
inline constexpr int AboutClientHeight = 153;
inline constexpr Box AboutPanel{5, 5, 361, 145};
inline constexpr Box AboutEmblem{15, 15, 114, 114};
inline constexpr Box AboutHeading{200, 5, 72, 19};
inline constexpr Box AboutTitleArea{140, 26, 210, 60};
inline constexpr Box AboutVersion{152, 88, 185, 18};
inline constexpr Box AboutCredit{165, 110, 157, 25};
// The title's characters: the first line 20 pixels apart, the second 25
// apart and 30 lower; only the first nine of the second line are drawn.
inline constexpr int TitleLine1Pitch = 20;
inline constexpr int TitleLine2Pitch = 25;
inline constexpr int TitleLine2Top = 30;
inline constexpr int TitleLine2Characters = 9;
inline constexpr int TitlePointSize = 12;

// The largest a desktop shows a window's own icon, in logical pixels: task
// bars and switchers.
inline constexpr int LargestWindowIcon = 128;
// And in device pixels: every size offered goes to the X server in one
// request, which at ratio 8 the sizes up to 1024 would overflow.
inline constexpr int LargestWindowIconPixels = 512;

} // namespace layout

namespace timing
{

// Each half of a cell's flash in the placement check.
inline constexpr std::uint32_t FlashStep = 100;

// The banner: a frame every 300 ms, nine frames, then the fireworks.
inline constexpr int BannerInterval = 300;
inline constexpr int BannerFrames = 9;

// The fireworks: the shell timer's interval before it is first started, its
// first launch almost at once after the banner, then a wait of 200 to
// 1199 ms between launches of one to three shells; a frame every 30 ms.
inline constexpr int ShellInterval = 1500;
inline constexpr int FirstLaunchWait = 1;
inline constexpr int LaunchWaitMin = 200;
inline constexpr int LaunchWaitSpread = 1000;
inline constexpr int MaxShellsPerLaunch = 3;
inline constexpr int FrameInterval = 30;

// The About dialog's title: a frame every 70 ms.
inline constexpr int TitleInterval = 70;

} // namespace timing
