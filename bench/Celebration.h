// SPDX-License-Identifier: MIT
#pragma once

#include "celebration/Particles.h"

// The fireworks timers replayed on a simulated millisecond clock, with no
// window: the shell timer first fires 1 ms after the start and then every
// 200..1199 ms, launching 1..3 shells; its first tick starts the 30 ms frame
// timer, whose frames draw a colour per spark and then Step the system.
class Celebration
{
public:
    explicit Celebration(float height);

    // Runs the clock to the next frame and makes that frame's colour draws;
    // the frame's Step is left to the caller, so a benchmark can time it.
    void PrepareFrame();
    void Frame();
    // Runs every frame due at or before the given time.
    void RunUntil(int ms);

    int Now() const { return m_now; }
    std::size_t Population() const { return System.Sparks.size() + System.Shells.size(); }

    TParticleSystem System;

private:
    void LaunchShells();

    int m_now = 0;
    int m_nextLaunch = 1;
    int m_nextFrame = -1; // the frame timer is off until the first launch
};
