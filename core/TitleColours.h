// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

// The colour arithmetic of the About dialog's title, on 32-bit patterns of
// 0x00BBGGRR colour numbers.

// `ShiftColour`: c shifted left by s mod 24 (kept to 32 bits), OR-ed with
// itself shifted right by 24 as a signed number, cut to the low 24 bits.
// A rotation of a 24-bit colour for shifts up to 7; past that high bits are
// lost and a set bit 31 floods bits 8 to 23.
std::int32_t ShiftColour(std::int32_t colour, std::int32_t shift);

// The shift of each of the title's letters: a single-precision step of
// 24 / letters summed letter by letter, each sum plus 0.5 truncated.
std::vector<std::int32_t> TitleShifts(int letters);

// `TitleColour` at program start: red 240, green 255, blue 0.
inline constexpr std::int32_t TitleStartColour = 65520;
// The base colour moves on by this shift at every tick.
inline constexpr std::int32_t TitleAdvanceShift = 1;
