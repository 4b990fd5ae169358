// SPDX-License-Identifier: MIT
#include "core/Celebration.h"

#include "core/Layout.h"
#include "core/Random.h"

void Celebration::Configure(float shellStartY)
{
    m_particles.Configure(DefaultSparkRanges(), DefaultShellRanges(shellStartY));
}

Celebration::BannerFrame Celebration::BannerTick()
{
    const bool yellow = m_blinkCounter % 2 == 0;
    ++m_blinkCounter;
    const bool last = m_blinkCounter >= timing::BannerFrames;
    if (last)
        m_blinkCounter = 0; // so that a later win blinks nine frames again
    return {yellow, last};
}

int Celebration::ShellTick()
{
    m_particles.SpawnShells(Random(timing::MaxShellsPerLaunch) + 1);
    return Random(timing::LaunchWaitSpread) + timing::LaunchWaitMin;
}

const std::vector<int>& Celebration::PickSparkColours()
{
    // A fresh colour for every spark in every frame; the draws move the
    // generator on between steps, so they are made here, in spark order.
    m_sparkColours.resize(m_particles.Sparks.size());
    for (int& colour : m_sparkColours)
        colour = Random(SparkColourCount);
    return m_sparkColours;
}

void Celebration::Reset()
{
    m_particles.Clear();
    m_blinkCounter = 0;
}
