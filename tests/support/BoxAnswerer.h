// SPDX-License-Identifier: MIT
#pragma once

#include "XDisplay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

// Answers the next message boxes with a real click on their button,
// recording caption, text, icon, buttons, owner and window icon of each; runs inside
// whatever loop shows the box.
class BoxAnswerer
{
public:
    BoxAnswerer()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || xdisplay::FindWindows(box->windowTitle()).isEmpty())
                return;
            if (box != m_answered) {
                m_answered = box;
                captions << box->windowTitle();
                texts << box->text();
                icons << box->icon();
                buttonCount = box->buttons().size();
                owner = box->parentWidget();
                windowIcons << xdisplay::OfferedIcons(box->winId());
                m_sinceClick.invalidate();
            }
            // A box just mapped may not take the pointer yet: press again
            // until it is gone. Not a timing assertion, only a pace.
            if (m_sinceClick.isValid() && m_sinceClick.elapsed() < 300)
                return;
            m_sinceClick.start();
            QAbstractButton* ok = box->buttons().value(0);
            m_poll.stop();
            xdisplay::Click(ok->mapToGlobal(ok->rect().center()));
            m_poll.start(20);
        });
        m_poll.start(20);
    }
    QStringList captions, texts;
    QList<QMessageBox::Icon> icons;
    // What each box's window offers the desktop as its icon.
    QList<QList<QImage>> windowIcons;
    int buttonCount = 0;
    QWidget* owner = nullptr;

private:
    QTimer m_poll;
    QPointer<QMessageBox> m_answered;
    QElapsedTimer m_sinceClick;
};
