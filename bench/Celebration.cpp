// SPDX-License-Identifier: MIT
#include "Celebration.h"

#include "platform/Random.h"

namespace
{

constexpr int FrameInterval = 30;
constexpr int SparkColourCount = 14;

} // namespace

Celebration::Celebration(float height)
{
    System.Configure(DefaultSparkRanges(), DefaultShellRanges(height));
}

void Celebration::LaunchShells()
{
    m_now = m_nextLaunch;
    System.SpawnShells(Random(3) + 1);
    if (m_nextFrame < 0)
        m_nextFrame = m_now + FrameInterval;
    m_nextLaunch = m_now + Random(1000) + 200;
}

void Celebration::PrepareFrame()
{
    while (m_nextFrame < 0 || m_nextLaunch <= m_nextFrame)
        LaunchShells();
    m_now = m_nextFrame;
    m_nextFrame += FrameInterval;
    // The display picks a fresh colour for every spark in every frame, which
    // moves the generator on between Steps.
    for (std::size_t i = 0; i < System.Sparks.size(); ++i)
        Random(SparkColourCount);
}

void Celebration::Frame()
{
    PrepareFrame();
    System.Step();
}

void Celebration::RunUntil(int ms)
{
    while (m_nextFrame < 0 ? m_nextLaunch + FrameInterval <= ms : m_nextFrame <= ms)
        Frame();
    while (m_nextLaunch <= ms)
        LaunchShells();
}
