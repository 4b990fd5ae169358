// SPDX-License-Identifier: MIT
// The fireworks: every particle drawn once a frame.
#include "celebration/Fireworks.h"

#include <cmath>

void DrawParticles(TCanvas& canvas, int width, int height, const TParticleSystem& system,
                   const std::vector<int>& sparkColours)
{
    // Kept between frames, so that a frame allocates nothing.
    static std::vector<TEllipse> discs;
    discs.clear();
    discs.reserve(system.Sparks.size() + system.Shells.size());
    const auto disc = [](const TBaseParticle& p, TColor colour) {
        // The sums are formed before the fraction is dropped.
        return TEllipse{static_cast<int>(std::trunc(p.X)), static_cast<int>(std::trunc(p.Y)),
                        static_cast<int>(std::trunc(p.X + p.Size)),
                        static_cast<int>(std::trunc(p.Y + p.Size)), colour};
    };
    for (std::size_t i = 0; i < system.Sparks.size(); ++i)
        discs.push_back(
            disc(system.Sparks[i], SparkColours[static_cast<std::size_t>(sparkColours[i])]));
    for (std::size_t i = 0; i < system.Shells.size(); ++i)
        discs.push_back(disc(system.Shells[i], ShellColours[i % ShellColours.size()]));
    canvas.FillAndEllipses(QRect(0, 0, width, height), clGreen, discs);
}
