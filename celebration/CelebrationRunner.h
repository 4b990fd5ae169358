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
    // client: the area they are drawn over; victory: what each tick shows.
    TCelebrationRunner(QWidget* client, Celebration& victory);

    TBanner* Banner;
    TFireworks* Fireworks;
    QTimer* BannerTimer;
    QTimer* FrameTimer;
    QTimer* ShellTimer;

    // A clean full grid: the banner starts, or blinks on if it runs.
    void Start();
    // A new game: no banner, no fireworks, nothing running.
    void Stop();

    // A tick of each timer.
    void BannerTick();
    void ShellTick();
    void FrameTick();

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
    Celebration& m_victory;
    FireworksSchedule m_schedule;
    // The banner's last frame is on the window, to be wiped when the window
    // system next has the window repainted.
    bool m_lastBannerFrameShown = false;
};
