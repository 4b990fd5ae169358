// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// A timer whose ticks arrive on the GUI thread. Changing the interval of a
// running timer starts its wait afresh; enabling a running timer changes
// nothing.
class TTimer : public QObject
{
public:
    explicit TTimer(QObject* owner, int interval = 1000);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return m_interval; }
    void SetInterval(int milliseconds);

    std::function<void()> OnTimer;

private:
    QTimer m_timer;
    bool m_enabled = false;
    int m_interval;
    void sync();
};
