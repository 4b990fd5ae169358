// SPDX-License-Identifier: MIT
#pragma once

#include "core/Layout.h"

#include <QColor>
#include <QFlags>
#include <QRect>
#include <Qt>
#include <cstdint>

// Colour numbers as the game writes them: 0x00BBGGRR, red in the low byte.
using TColor = std::int32_t;

constexpr TColor RGBColour(int r, int g, int b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

constexpr TColor clBlack = RGBColour(0, 0, 0);
constexpr TColor clMaroon = RGBColour(128, 0, 0);
constexpr TColor clGreen = RGBColour(0, 128, 0);
constexpr TColor clOlive = RGBColour(128, 128, 0);
constexpr TColor clNavy = RGBColour(0, 0, 128);
constexpr TColor clPurple = RGBColour(128, 0, 128);
constexpr TColor clTeal = RGBColour(0, 128, 128);
constexpr TColor clGray = RGBColour(128, 128, 128);
constexpr TColor clSilver = RGBColour(192, 192, 192);
constexpr TColor clRed = RGBColour(255, 0, 0);
constexpr TColor clLime = RGBColour(0, 255, 0);
constexpr TColor clYellow = RGBColour(255, 255, 0);
constexpr TColor clBlue = RGBColour(0, 0, 255);
constexpr TColor clFuchsia = RGBColour(255, 0, 255);
constexpr TColor clAqua = RGBColour(0, 255, 255);
constexpr TColor clWhite = RGBColour(255, 255, 255);

inline QColor ToQColor(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline TColor FromQColor(const QColor& c)
{
    return RGBColour(c.red(), c.green(), c.blue());
}

// A box of the game's layout in the toolkit's terms.
inline QRect ToQRect(const Box& b)
{
    return QRect(b.Left, b.Top, b.Width, b.Height);
}

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

enum class TShiftFlag {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32
};
Q_DECLARE_FLAGS(TShiftState, TShiftFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// The shift state of the toolkit's modifiers and buttons.
inline TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState s;
    if (modifiers & Qt::ShiftModifier)
        s |= TShiftFlag::ssShift;
    if (modifiers & Qt::AltModifier)
        s |= TShiftFlag::ssAlt;
    if (modifiers & Qt::ControlModifier)
        s |= TShiftFlag::ssCtrl;
    if (buttons & Qt::LeftButton)
        s |= TShiftFlag::ssLeft;
    if (buttons & Qt::RightButton)
        s |= TShiftFlag::ssRight;
    if (buttons & Qt::MiddleButton)
        s |= TShiftFlag::ssMiddle;
    return s;
}
