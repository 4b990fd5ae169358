// SPDX-License-Identifier: MIT
#pragma once

#include "core/Layout.h"
#include "core/Particles.h"

#include <cstdint>
#include <vector>

// The celebration after a win: the banner's nine frames, then fireworks until
// the next game. It is driven by the ticks of three timers (the banner's
// frames, the shell launches, the fireworks' frames) and says what each tick
// shows; whoever owns the timers does the drawing.
class Celebration
{
public:
    Celebration() = default;
    explicit Celebration(float shellStartY) { Configure(shellStartY); }
    // Shells start at y = shellStartY, below the fireworks area.
    void Configure(float shellStartY);

    // What a tick of the banner timer shows.
    struct BannerFrame {
        bool Yellow;   // else red
        bool HandOver; // the last frame: the banner stops, the fireworks start
    };
    BannerFrame BannerTick();
    // Frames drawn so far in the running banner, 0 when none runs.
    std::int32_t BlinkCounter() const { return m_blinkCounter; }

    // A tick of the shell timer: launches one to three shells and returns the
    // wait before the next launch.
    int ShellTick();
    // A tick of the frame timer, in two halves: every spark's colour for
    // this frame (an index into the spark palette, in spark order), drawn by
    // the window, then the step that moves the particles on.
    const std::vector<int>& PickSparkColours();
    void Step() { m_particles.Step(); }

    // A new game: no particles, no banner frame counted.
    void Reset();

    const TParticleSystem& Particles() const { return m_particles; }
    TParticleSystem& Particles() { return m_particles; }

private:
    TParticleSystem m_particles;
    std::vector<int> m_sparkColours;
    std::int32_t m_blinkCounter = 0;
};

// How many colours a spark can take in a frame.
inline constexpr int SparkColourCount = 14;

// When the fireworks' two timers tick once the banner has handed over: the
// shell timer first after FirstLaunchWait, then after the wait each launch
// returns; the frame timer every FrameInterval from the first launch on.
struct FireworksSchedule {
    int ShellWait = timing::FirstLaunchWait;
    bool FramesRun = false;
    // A launch, which returned the wait before the next.
    void Launched(int wait)
    {
        ShellWait = wait;
        FramesRun = true;
    }
};
