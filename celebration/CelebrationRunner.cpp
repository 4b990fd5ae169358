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

QTimer* timer(QObject* owner, const char* name, int interval)
{
    auto* t = new QTimer(owner);
    t->setObjectName(QLatin1String(name));
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(interval);
    return t;
}

} // namespace

TCelebrationRunner::TCelebrationRunner(QWidget* client, float shellStartY)
    : QObject(client), m_client(client), m_victory(shellStartY)
{
    setObjectName(QStringLiteral("Celebrate"));
    m_bannerTimer = timer(this, "Timer1", timing::BannerInterval);
    m_frameTimer = timer(this, "SalutTimer", timing::FrameInterval);
    m_shellTimer = timer(this, "ShellTimer", timing::ShellInterval);
    connect(m_bannerTimer, &QTimer::timeout, this, &TCelebrationRunner::Timer1Timer);
    connect(m_frameTimer, &QTimer::timeout, this, &TCelebrationRunner::SalutTimerTimer);
    connect(m_shellTimer, &QTimer::timeout, this, &TCelebrationRunner::ShellTimerTimer);
    // Above the cards and the rules picture: the fireworks paint over
    // whatever of the banner's second line reaches into their area.
    m_banner = new TBanner(client);
    m_banner->setObjectName(QStringLiteral("Banner"));
    // It is told as a notification.
    SetNotification(m_banner, {}, {});
    m_fireworks = new TFireworks(client, ToQRect(layout::FireworksArea));
    m_fireworks->setObjectName(QStringLiteral("PaintBox1"));
    m_fireworks->hide();
    // A control given to the client later must still lie beneath.
    client->installEventFilter(this);
}

void TCelebrationRunner::Start()
{
    if (!m_bannerTimer->isActive())
        m_bannerTimer->start();
}

void TCelebrationRunner::Stop()
{
    m_frameTimer->stop();
    m_shellTimer->stop();
    m_fireworks->hide();
    // A banner still blinking ends too, so that its frames and the fireworks
    // after it cannot run over the fresh deal.
    m_bannerTimer->stop();
    m_victory.Reset();
    m_lastBannerFrameShown = false;
    m_banner->SetLines(TBanner::Lines::None);
    SetNotification(m_banner, {}, {});
}

void TCelebrationRunner::Uncovered()
{
    m_banner->SetLines(TBanner::Lines::None);
}

void TCelebrationRunner::Timer1Timer()
{
    const std::int32_t frameIndex = m_victory.BlinkCounter();
    const Celebration::BannerFrame frame = m_victory.BannerTick();
    m_banner->SetLines(frame.Yellow ? TBanner::Lines::Yellow : TBanner::Lines::Red);
    // A window not shown yet has nothing on the screen to repaint.
    if (m_client->isVisible())
        m_client->repaint();
    SetNotification(m_banner, BannerLine1, BannerLine2);
    if (frame.HandOver) {
        m_bannerTimer->stop();
        // The last frame stays until the window is next repainted, as
        // drawing on the screen would; Qt itself only copies back what it
        // keeps of an uncovered window, so it is told.
        m_lastBannerFrameShown = true;
        if (QWindow* window = m_client->window()->windowHandle())
            window->installEventFilter(this);
        m_fireworks->show();
        m_schedule = {};
        m_shellTimer->setInterval(m_schedule.ShellWait);
        m_shellTimer->start();
        emit handedOver();
    }
    emit bannerFrameShown(frameIndex);
}

void TCelebrationRunner::ShellTimerTimer()
{
    m_schedule.Launched(m_victory.ShellTick());
    if (m_schedule.FramesRun && !m_frameTimer->isActive())
        m_frameTimer->start();
    // A new interval would start the running timer's wait afresh.
    if (m_shellTimer->interval() != m_schedule.ShellWait)
        m_shellTimer->setInterval(m_schedule.ShellWait);
}

void TCelebrationRunner::SalutTimerTimer()
{
    emit frameDue();
    const std::vector<int>& colours = m_victory.PickSparkColours();
    m_fireworks->DrawFrame(m_victory.Particles(), colours);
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
            m_banner->SetLines(TBanner::Lines::None);
        m_lastBannerFrameShown = false;
    }
    if (event->type() == QEvent::ChildAdded && watched == m_client) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child != m_banner && child != m_fireworks) {
            m_banner->raise();
            m_fireworks->raise();
        }
    }
    return QObject::eventFilter(watched, event);
}
