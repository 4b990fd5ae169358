// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Accepts every message box as soon as it is the active modal window,
// recording what it said; for tests on the offscreen platform, where a box
// cannot be clicked. It runs inside whatever loop shows the box.
class MessageBoxAccepter
{
public:
    explicit MessageBoxAccepter(int pollMs = 5)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Captions << box->windowTitle();
                Texts << box->text();
                box->accept();
            }
        });
        m_poll.start(pollMs);
    }

    QStringList Captions;
    QStringList Texts;

private:
    QTimer m_poll;
};
