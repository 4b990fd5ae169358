// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

class TCard;

// The placement check's flashes: for each clashing pair in turn, the first
// cell shown inverted and then upright, then the second. Each step is
// painted, put on the screen, and left there for a pause before the next.
class TFlashSequence : public QObject
{
    Q_OBJECT

public:
    explicit TFlashSequence(QObject* parent = nullptr);

    // Flashes the pairs, whose cells are board[pair.First] and
    // board[pair.Second]; early: the check is over as the last step shows,
    // not after its pause. A sequence still running is dropped where it is.
    void Start(const std::vector<ConflictPair>& pairs, const std::vector<TCard*>& board,
               bool early = false);
    // From Start until finished is told, or the sequence is stopped: the
    // board takes no input meanwhile.
    bool Running() const { return m_running; }
    // Ends the sequence where it stands, every cell of it upright; nothing
    // more is shown or told, finished included.
    void Stop();

    // While held, the step on the screen stays and is not told of; its pause
    // is served anew once released. Holds nest.
    void Hold();
    void Release();

signals:
    // Step (from 1) of count is on the screen; its pause starts once every
    // receiver has returned.
    void stepShown(int step, int count);
    // The check is over: the last step's pause has run, or the last step
    // shows if it ends early.
    void finished();

private:
    struct Step {
        QPointer<TCard> Card;
        bool Inverted;
    };
    std::vector<Step> m_steps;
    // The steps shown so far.
    std::size_t m_next = 0;
    int m_holds = 0;
    bool m_early = false;
    bool m_running = false;
    QTimer m_painted;
    QTimer m_pause;
    // The timer a hold keeps from running.
    QTimer* m_due = nullptr;
    void showNextStep();
    void stepPainted();
    void finish();
    // Starts timer, or leaves it due while held.
    void run(QTimer& timer);
};
