// SPDX-License-Identifier: MIT
#pragma once

#include "core/Celebration.h"
#include "core/Particles.h"
#include "platform/Canvas.h"
#include "platform/Types.h"

#include <array>
#include <vector>

// Sparks twinkle through every basic colour but black and green.
constexpr std::array<TColor, SparkColourCount> SparkColours{
    clMaroon, clNavy, clTeal, clPurple, clOlive,   clGray,   clSilver,
    clRed,    clLime, clBlue, clAqua,   clFuchsia, clYellow, clWhite,
};

// A shell's colour follows its place in the list.
constexpr std::array<TColor, 6> ShellColours{clRed, clLime, clYellow, clAqua, clWhite, clBlue};

// One frame: the area filled green, then every spark in the colour picked for
// it (an index into SparkColours, in spark order), then every shell in the
// colour of its index, each a disc as TCanvas::Ellipse draws it; only what
// changed since the last frame is reported to the surface.
void DrawParticles(TCanvas& canvas, int width, int height, const TParticleSystem& system,
                   const std::vector<int>& sparkColours);
