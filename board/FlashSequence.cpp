// SPDX-License-Identifier: MIT
#include "board/FlashSequence.h"

#include "board/Card.h"
#include "core/Layout.h"
#include "platform/Screen.h"

TFlashSequence::TFlashSequence(QObject* parent) : QObject(parent)
{
    // A step is painted at once, but a Wayland client sends what it painted
    // only as its event loop runs: the step counts as shown after one pass.
    m_painted.setSingleShot(true);
    m_painted.setInterval(0);
    connect(&m_painted, &QTimer::timeout, this, &TFlashSequence::stepPainted);
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    m_pause.setInterval(timing::FlashStep);
    connect(&m_pause, &QTimer::timeout, this, &TFlashSequence::showNextStep);
}

void TFlashSequence::Start(const std::vector<ConflictPair>& pairs, const std::vector<TCard*>& board,
                           bool early)
{
    Stop();
    m_early = early;
    m_running = true;
    for (const ConflictPair& pair : pairs)
        for (CellIndex cell : {pair.First, pair.Second}) {
            TCard* card = board[static_cast<std::size_t>(cell)];
            m_steps.push_back({card, true});
            m_steps.push_back({card, false});
        }
    showNextStep();
}

void TFlashSequence::Stop()
{
    m_painted.stop();
    m_pause.stop();
    m_due = nullptr;
    for (const Step& step : m_steps)
        if (step.Card)
            step.Card->SetInverted(false);
    m_steps.clear();
    m_next = 0;
    m_running = false;
}

void TFlashSequence::showNextStep()
{
    if (m_next >= m_steps.size()) {
        m_next = m_steps.size() + 1;
        if (!m_early)
            finish();
        return;
    }
    const Step& step = m_steps[m_next++];
    if (TCard* card = step.Card) {
        card->SetInverted(step.Inverted);
        card->repaint();
    }
    run(m_painted);
}

void TFlashSequence::stepPainted()
{
    // The pause is the step's time on the screen, not in the server's queue.
    WaitForScreen();
    const std::size_t step = m_next;
    emit stepShown(static_cast<int>(step), static_cast<int>(m_steps.size()));
    // A receiver may have started another sequence.
    if (step != m_next || m_painted.isActive() || m_pause.isActive() || m_due)
        return;
    run(m_pause);
    if (m_early && step == m_steps.size())
        finish();
}

void TFlashSequence::finish()
{
    m_running = false;
    emit finished();
}

void TFlashSequence::run(QTimer& timer)
{
    if (m_holds > 0)
        m_due = &timer;
    else
        timer.start();
}

void TFlashSequence::Hold()
{
    if (++m_holds > 1)
        return;
    for (QTimer* timer : {&m_painted, &m_pause})
        if (timer->isActive()) {
            timer->stop();
            m_due = timer;
        }
}

void TFlashSequence::Release()
{
    if (m_holds == 0 || --m_holds > 0)
        return;
    if (QTimer* timer = std::exchange(m_due, nullptr))
        timer->start();
}
