// SPDX-License-Identifier: MIT
#include "platform/Timer.h"

// Keeps the wanted state and interval apart from the QTimer, which sync() brings into line
// whenever either changes.
TTimer::TTimer(QObject* owner, int interval) : QObject(owner), m_interval(interval)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_enabled && OnTimer)
            OnTimer();
    });
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    sync();
}

void TTimer::SetInterval(int milliseconds)
{
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    sync();
}

void TTimer::sync()
{
    // An interval of 0 or less stops the timer but leaves m_enabled set, so a later positive one
    // starts it.
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}
