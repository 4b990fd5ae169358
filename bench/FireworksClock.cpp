// SPDX-License-Identifier: MIT
#include "FireworksClock.h"

#include "core/Layout.h"

// Jumps a simulated clock from tick to tick, running shell launches due at or before a frame ahead
// of that frame.
void FireworksClock::launch()
{
    m_now = m_nextLaunch;
    m_schedule.Launched(Victory.ShellTick());
    if (m_nextFrame < 0 && m_schedule.FramesRun)
        m_nextFrame = m_now + timing::FrameInterval;
    m_nextLaunch = m_now + m_schedule.ShellWait;
}

const std::vector<int>& FireworksClock::PrepareFrame()
{
    while (m_nextFrame < 0 || m_nextLaunch <= m_nextFrame)
        launch();
    m_now = m_nextFrame;
    m_nextFrame += timing::FrameInterval;
    return Victory.PickSparkColours();
}

void FireworksClock::Frame()
{
    PrepareFrame();
    Victory.Step();
}

void FireworksClock::RunUntil(int ms)
{
    // While no frame is scheduled, the earliest one possible is an interval after the next launch.
    while (m_nextFrame < 0 ? m_nextLaunch + timing::FrameInterval <= ms : m_nextFrame <= ms)
        Frame();
    // Launches due after the last frame that fits still run.
    while (m_nextLaunch <= ms)
        launch();
}
