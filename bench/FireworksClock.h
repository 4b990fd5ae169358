// SPDX-License-Identifier: MIT
#pragma once

#include "core/Celebration.h"
#include "core/Layout.h"

#include <cstddef>

// The fireworks run on a simulated millisecond clock, with no window: the
// celebration's shell and frame ticks come when the window's timers would
// bring them, from the hand-over on.
class FireworksClock
{
public:
    explicit FireworksClock(float shellStartY) : Victory(shellStartY) {}

    // Runs the clock to the next frame and picks that frame's spark colours;
    // the frame's step is left to the caller, so a benchmark can time it.
    const std::vector<int>& PrepareFrame();
    void Frame();
    // Runs every frame due at or before the given time.
    void RunUntil(int ms);

    int Now() const { return m_now; }
    std::size_t Population() const
    {
        return Victory.Particles().Sparks.size() + Victory.Particles().Shells.size();
    }
    TParticleSystem& System() { return Victory.Particles(); }

    Celebration Victory;

private:
    void launch();

    FireworksSchedule m_schedule;
    int m_now = 0;
    int m_nextLaunch = m_schedule.ShellWait; // the shell timer's first tick after the hand-over
    int m_nextFrame = -1;                    // the frame timer is off until it runs
};
