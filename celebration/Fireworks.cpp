// SPDX-License-Identifier: MIT
// The fireworks: shells launched at random moments, every particle drawn and
// stepped once a frame.
#include "celebration/Fireworks.h"

#include "app/Unit1.h"
#include "platform/Random.h"

#include <cmath>

namespace
{
constexpr int MaxShellsPerLaunch = 3;
constexpr int LaunchWaitSpread = 1000; // ms
constexpr int LaunchWaitMin = 200;     // ms
} // namespace

void DrawParticles(TCanvas& canvas, int width, int height, const TParticleSystem& system)
{
    canvas.Brush.Color = clGreen;
    canvas.FillRect(QRect(0, 0, width, height));
    const auto disc = [&canvas](const TBaseParticle& p) {
        // The sums are formed before the fraction is dropped.
        canvas.Ellipse(static_cast<int>(std::trunc(p.X)), static_cast<int>(std::trunc(p.Y)),
                       static_cast<int>(std::trunc(p.X + p.Size)),
                       static_cast<int>(std::trunc(p.Y + p.Size)));
    };
    for (const TParticle& spark : system.Sparks) {
        canvas.Brush.Color = SparkColours[Random(static_cast<int>(SparkColours.size()))];
        disc(spark);
    }
    for (std::size_t i = 0; i < system.Shells.size(); ++i) {
        canvas.Brush.Color = ShellColours[i % ShellColours.size()];
        disc(system.Shells[i]);
    }
}

void TForm1::ShellTimerTimer()
{
    ParticleSystem.SpawnShells(Random(MaxShellsPerLaunch) + 1);
    SalutTimer->SetEnabled(true);
    ShellTimer->SetInterval(Random(LaunchWaitSpread) + LaunchWaitMin);
}

void TForm1::SalutTimerTimer()
{
    DrawParticles(PaintBox1->Canvas(), PaintBox1->Width(), PaintBox1->Height(), ParticleSystem);
    ParticleSystem.Step();
}
