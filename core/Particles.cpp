// SPDX-License-Identifier: MIT
#include "core/Particles.h"

#include "core/Random.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

float RandomInRange(FloatRange r)
{
    // Each step is rounded to a 32-bit float before the truncation: with
    // wider intermediates a range such as 0..0.29 would lose its top value.
    const float span = r.Max - r.Min;
    const float steps = span * 100.0f;
    const auto n = static_cast<std::int32_t>(std::trunc(steps));
    // Random takes |n| for a negative n, so a reversed range still grows
    // from Min, away from Max; an empty range draws nothing.
    const std::int32_t k = Random(n);
    const float offset = static_cast<float>(k) * 0.01f;
    return offset + r.Min;
}

void TBaseParticle::Init(float x, float y, float vx, float vy, float size, float life)
{
    X = x;
    Y = y;
    VX = vx;
    VY = vy;
    Size = size;
    Life = life;
}

bool TParticle::Update()
{
    Size -= 0.05f;
    Life -= 30.0f;
    X += VX;
    Y += VY;
    VX += GravityX;
    VY += GravityY;
    return Life > 0.0f && Size > 0.0f;
}

bool TShell::Update()
{
    Life -= 30.0f;
    X += VX;
    Y += VY;
    VX += GravityX;
    VY += GravityY;
    // A shell bursts when its fuse runs out, near the top of the area, or
    // once it has slowed down.
    return Life > 0.0f && Y > 50.0f && VY < -2.0f;
}

void TParticleSystem::Configure(ParticleRanges sparkRanges, ParticleRanges shellRanges)
{
    SparkRanges = sparkRanges;
    ShellRanges = shellRanges;
}

void TParticleSystem::SpawnSparks(int count, float x, float y)
{
    if (count <= 0)
        return;
    Sparks.reserve(Sparks.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Separate statements: the draws must happen in this order.
        const float vx = RandomInRange(SparkRanges.VX);
        const float vy = RandomInRange(SparkRanges.VY);
        const float size = RandomInRange(SparkRanges.Size);
        const float life = RandomInRange(SparkRanges.Life);
        TParticle& spark = Sparks.emplace_back();
        spark.Init(x, y, vx, vy, size, life);
    }
}

void TParticleSystem::SpawnShells(int count)
{
    if (count <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        const float x = RandomInRange(ShellRanges.X);
        const float y = RandomInRange(ShellRanges.Y);
        const float vx = RandomInRange(ShellRanges.VX);
        const float vy = RandomInRange(ShellRanges.VY);
        const float life = RandomInRange(ShellRanges.Life);
        const float size = RandomInRange(ShellRanges.Size);
        TShell& shell = Shells.emplace_back();
        shell.Init(x, y, vx, vy, size, life);
    }
}

void TParticleSystem::Step()
{
    // A spark's Update touches nothing but the spark, so the order of visits
    // does not show: one forward sweep that slides the survivors down keeps
    // their order and removes any number of dead in linear time.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < Sparks.size(); ++i) {
        if (Sparks[i].Update()) {
            if (kept != i)
                Sparks[kept] = Sparks[i];
            ++kept;
        }
    }
    Sparks.resize(kept);

    // Shells must be visited from the back, since that decides the order of
    // the bursts' sparks; the survivors slide towards the back in the same
    // sweep and the dead are cut off the front. Sparks spawned here come
    // after the spark sweep and so do not move in this Step.
    std::size_t front = Shells.size();
    for (std::size_t i = Shells.size(); i-- > 0;) {
        TShell& shell = Shells[i];
        if (shell.Update()) {
            if (--front != i)
                Shells[front] = shell;
        } else {
            SpawnSparks(SparksPerBurst, shell.X, shell.Y);
        }
    }
    Shells.erase(Shells.begin(), Shells.begin() + static_cast<std::ptrdiff_t>(front));
}

void TParticleSystem::Clear()
{
    Sparks.clear();
    Shells.clear();
}

ParticleRanges DefaultSparkRanges()
{
    // A spark's position is the burst's, so its X and Y ranges go unused.
    ParticleRanges r;
    r.VX = {-3.0f, 3.0f};
    r.VY = {-5.0f, 3.0f};
    r.Size = {4.0f, 6.0f};
    r.Life = {700.0f, 1400.0f};
    return r;
}

ParticleRanges DefaultShellRanges(float H)
{
    ParticleRanges r;
    r.X = {50.0f, 200.0f};
    r.Y = {H, H};
    r.VX = {-2.0f, 2.0f};
    // Max below Min: the draw runs from -20 towards -16, see RandomInRange.
    r.VY = {-20.0f, -24.0f};
    r.Size = {6.0f, 8.0f};
    r.Life = {1000.0f, 2000.0f};
    return r;
}
