// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>

// The game's timers are switched on and given intervals many times over
// while they run; neither may cost a running timer the wait it has served.

// Starts a timer that is not running; one already running keeps its beat.
inline void KeepRunning(QTimer* timer)
{
    if (!timer->isActive())
        timer->start();
}

// Gives a timer a new interval, which starts a running one's wait afresh;
// the interval it already has changes nothing.
inline void SetWait(QTimer* timer, int interval)
{
    if (timer->interval() != interval)
        timer->setInterval(interval);
}
