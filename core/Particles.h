// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// The model behind the fireworks: shells rise, burst into sparks, and sparks
// fall and die out. Positions are pixels of the fireworks area (y downwards),
// velocities are pixels per Step, and Life loses 30 per Step, so at one Step
// per 30 ms frame it is the remaining life in milliseconds.

inline constexpr float GravityX = 0.0f;
inline constexpr float GravityY = 0.3f;

struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;
};

// The range each field of a new particle is drawn from.
struct ParticleRanges {
    FloatRange X;
    FloatRange Y;
    FloatRange VX;
    FloatRange VY;
    FloatRange Size;
    FloatRange Life;
};

// A value on the 0.01 grid from Min towards Max; Max itself is not reached.
float RandomInRange(FloatRange r);

class TBaseParticle
{
public:
    float X = 0.0f;
    float Y = 0.0f;
    float VX = 0.0f;
    float VY = 0.0f;
    float Size = 0.0f; // edge of the bounding square
    float Life = 0.0f;

    void Init(float x, float y, float vx, float vy, float size, float life);
    // Advances one Step; false once the particle is dead.
    virtual bool Update() = 0;

protected:
    // Particles live by value in their own lists and are never deleted
    // through the base, so the destructor stays out of the vtable.
    TBaseParticle() = default;
    TBaseParticle(const TBaseParticle&) = default;
    TBaseParticle& operator=(const TBaseParticle&) = default;
    ~TBaseParticle() = default;
};

class TParticle final : public TBaseParticle
{
public:
    bool Update() override;
};

class TShell final : public TBaseParticle
{
public:
    bool Update() override;
};

class TParticleSystem
{
public:
    ParticleRanges SparkRanges;
    ParticleRanges ShellRanges;
    std::vector<TParticle> Sparks;
    std::vector<TShell> Shells;

    void Configure(ParticleRanges sparkRanges, ParticleRanges shellRanges);
    void SpawnSparks(int count, float x, float y);
    void SpawnShells(int count);
    void Step();
    void Clear();
};

// The sparks a burst throws out.
inline constexpr int SparksPerBurst = 150;

// The ranges the game runs with; shells start at y = H, the main window's
// height inside its frame (menu bar and client area) when it is configured,
// below the fireworks area.
ParticleRanges DefaultSparkRanges();
ParticleRanges DefaultShellRanges(float H);
