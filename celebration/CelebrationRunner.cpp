// SPDX-License-Identifier: MIT
#include "celebration/CelebrationRunner.h"

#include "celebration/Banner.h"
#include "celebration/Fireworks.h"
#include "platform/Accessibility.h"
#include "platform/Types.h"

#include <QChildEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace
{

QTimer* timer(QObject* owner, int interval)
{
    auto* t = new QTimer(owner);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(interval);
    return t;
}

} // namespace

TCelebrationRunner::TCelebrationRunner(QWidget* client, Celebration& victory)
    : QObject(client), m_client(client), m_victory(victory)
{
    BannerTimer = timer(this, timing::BannerInterval);
    FrameTimer = timer(this, timing::FrameInterval);
    ShellTimer = timer(this, timing::ShellInterval);
    // Above the cards and the rules picture: the fireworks paint over
    // whatever of the banner's second line reaches into their area.
    Banner = new TBanner(client);
    // It is told as a notification.
    SetNotification(Banner, {}, {});
    Fireworks = new TFireworks(client, ToQRect(layout::FireworksArea));
    Fireworks->hide();
    // A control given to the client later must still lie beneath.
    client->installEventFilter(this);
}

void TCelebrationRunner::Start()
{
    if (!BannerTimer->isActive())
        BannerTimer->start();
}

void TCelebrationRunner::Stop()
{
    FrameTimer->stop();
    ShellTimer->stop();
    Fireworks->hide();
    // A banner still blinking ends too, so that its frames and the fireworks
    // after it cannot run over the fresh deal.
    BannerTimer->stop();
    m_victory.Reset();
    m_lastBannerFrameShown = false;
    Banner->SetLines(TBanner::Lines::None);
    SetNotification(Banner, {}, {});
}

void TCelebrationRunner::BannerTick()
{
    const std::int32_t frameIndex = m_victory.BlinkCounter();
    const Celebration::BannerFrame frame = m_victory.BannerTick();
    Banner->SetLines(frame.Yellow ? TBanner::Lines::Yellow : TBanner::Lines::Red);
    // A window not shown yet has nothing on the screen to repaint.
    if (m_client->isVisible())
        m_client->repaint();
    SetNotification(Banner, BannerLine1, BannerLine2);
    if (frame.HandOver) {
        BannerTimer->stop();
        // The last frame stays until the window is next repainted, as
        // drawing on the screen would; Qt itself only copies back what it
        // keeps of an uncovered window, so it is told.
        m_lastBannerFrameShown = true;
        if (QWindow* window = m_client->window()->windowHandle())
            window->installEventFilter(this);
        Fireworks->show();
        m_schedule = {};
        ShellTimer->setInterval(m_schedule.ShellWait);
        ShellTimer->start();
        emit handedOver();
    }
    emit bannerFrameShown(frameIndex);
}

void TCelebrationRunner::ShellTick()
{
    m_schedule.Launched(m_victory.ShellTick());
    if (m_schedule.FramesRun && !FrameTimer->isActive())
        FrameTimer->start();
    // A new interval would start the running timer's wait afresh.
    if (ShellTimer->interval() != m_schedule.ShellWait)
        ShellTimer->setInterval(m_schedule.ShellWait);
}

void TCelebrationRunner::FrameTick()
{
    emit frameDue();
    const std::vector<int>& colours = m_victory.PickSparkColours();
    Fireworks->DrawFrame(m_victory.Particles(), colours);
    m_victory.Step();
}

bool TCelebrationRunner::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before Qt handles the exposure, so that it paints the banner gone
    // instead of copying back the frame.
    QWindow* window = m_client->window()->windowHandle();
    if (event->type() == QEvent::Expose && watched == window && window->isExposed()) {
        watched->removeEventFilter(this);
        if (m_lastBannerFrameShown)
            Banner->SetLines(TBanner::Lines::None);
        m_lastBannerFrameShown = false;
    }
    if (event->type() == QEvent::ChildAdded && watched == m_client) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child != Banner && child != Fireworks) {
            Banner->raise();
            Fireworks->raise();
        }
    }
    return QObject::eventFilter(watched, event);
}
