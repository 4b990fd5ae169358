// SPDX-License-Identifier: MIT
// The fireworks: every particle drawn once a frame.
#include "celebration/Fireworks.h"

void DrawParticles(TCanvas& canvas, int width, int height, const TParticleSystem& system,
                   const std::vector<int>& sparkColours)
{
    // Kept between frames, so that a frame allocates nothing.
    static std::vector<TEllipse> discs;
    discs.clear();
    discs.reserve(system.Sparks.size() + system.Shells.size());
    const auto disc = [](const TBaseParticle& p, TColor colour) {
        // The sums are formed before the fraction is dropped; the conversion
        // drops it toward zero, as truncating does.
        return TEllipse{static_cast<int>(p.X), static_cast<int>(p.Y),
                        static_cast<int>(p.X + p.Size), static_cast<int>(p.Y + p.Size), colour};
    };
    for (std::size_t i = 0; i < system.Sparks.size(); ++i)
        discs.push_back(
            disc(system.Sparks[i], SparkColours[static_cast<std::size_t>(sparkColours[i])]));
    for (std::size_t i = 0; i < system.Shells.size(); ++i)
        discs.push_back(disc(system.Shells[i], ShellColours[i % ShellColours.size()]));
    canvas.FillAndEllipses(QRect(0, 0, width, height), clGreen, discs);
}
