// SPDX-License-Identifier: MIT
// The fireworks: every particle drawn once a frame.
#include "celebration/Fireworks.h"

#include <cmath>

void DrawParticles(TCanvas& canvas, int width, int height, const TParticleSystem& system,
                   const std::vector<int>& sparkColours)
{
    canvas.Brush.Color = clGreen;
    canvas.FillRect(QRect(0, 0, width, height));
    const auto disc = [&canvas](const TBaseParticle& p) {
        // The sums are formed before the fraction is dropped.
        canvas.Ellipse(static_cast<int>(std::trunc(p.X)), static_cast<int>(std::trunc(p.Y)),
                       static_cast<int>(std::trunc(p.X + p.Size)),
                       static_cast<int>(std::trunc(p.Y + p.Size)));
    };
    for (std::size_t i = 0; i < system.Sparks.size(); ++i) {
        canvas.Brush.Color = SparkColours[static_cast<std::size_t>(sparkColours[i])];
        disc(system.Sparks[i]);
    }
    for (std::size_t i = 0; i < system.Shells.size(); ++i) {
        canvas.Brush.Color = ShellColours[i % ShellColours.size()];
        disc(system.Shells[i]);
    }
}
