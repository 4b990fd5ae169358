// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

// The program's one pseudo-random generator. It yields integers from 0 to
// 2147483647; Random(n) is the next value modulo n with the remainder taking
// the sign of the dividend, so any n != 0 gives 0 to |n| - 1, and n == 0
// gives 0 without a draw.

// Seeds the generator (the game seeds it once from the calendar time).
void RandSeed(std::uint32_t seed);
// Seeds the generator from the calendar time in seconds.
void Randomize();
// The next raw value, 0 to 2147483647.
std::int32_t RandomNext();
std::int32_t Random(std::int32_t n);

// Tests may replace the generator with a script of their own; an empty
// function gives the real generator back.
void SetRandomSource(std::function<std::int32_t()> source);
