// SPDX-License-Identifier: MIT
#pragma once

#include "core/Celebration.h"

#include <QObject>
#include <cstdint>

class QTimer;
class QWidget;
class TBanner;
class TFireworks;

// The celebration on the window: the banner's frames on its timer, then
// shells and frames of fireworks on theirs, until the next game. The banner
// and the fireworks lie above every other control of the client area.
class TCelebrationRunner : public QObject
{
    Q_OBJECT

public:
    // client: the area they are drawn over; shellStartY: where shells start
    // from, the window's bottom.
    TCelebrationRunner(QWidget* client, float shellStartY);

    // What each tick shows.
    const Celebration& Victory() const { return m_victory; }

    // A clean full grid: the banner starts, or blinks on if it runs.
    void Start();
    // A new game: no banner, no fireworks, nothing running.
    void Stop();

    // The cards were uncovered and repainted over the banner; a banner
    // still blinking is back with its next frame.
    void Uncovered();

    // A tick of each timer: the banner's, the shell launches' and the
    // fireworks' frames.
    void Timer1Timer();
    void ShellTimerTimer();
    void SalutTimerTimer();

signals:
    // A banner frame, the frameIndex-th from 0, is painted.
    void bannerFrameShown(std::int32_t frameIndex);
    // The banner's last frame: the fireworks take over.
    void handedOver();
    // A frame of fireworks is about to replace the one on the screen.
    void frameDue();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_client;
    Celebration m_victory;
    TBanner* m_banner;
    TFireworks* m_fireworks;
    QTimer* m_bannerTimer;
    QTimer* m_frameTimer;
    QTimer* m_shellTimer;
    FireworksSchedule m_schedule;
    // The banner's last frame is on the window, to be wiped when the window
    // system next has the window repainted.
    bool m_lastBannerFrameShown = false;
};
