// SPDX-License-Identifier: MIT
#pragma once

#include "XDisplay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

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
            // Answered once the server shows it and Qt knows it is
            // exposed; a box already answered is on its way out.
            if (!box || box == m_answered || !box->isVisible() || !box->windowHandle() ||
                !box->windowHandle()->isExposed() ||
                xdisplay::FindWindows(box->windowTitle()).isEmpty())
                return;
            m_answered = box;
            captions << box->windowTitle();
            texts << box->text();
            icons << box->icon();
            buttonCount = box->buttons().size();
            owner = box->parentWidget();
            windowIcons << xdisplay::OfferedIcons(box->winId());
            QAbstractButton* ok = box->buttons().value(0);
            m_poll.stop();
            // The press that opened the box may still be down, and would
            // send the click to the window it went down on.
            xdisplay::raw::ReleaseButtons();
            xdisplay::Click(ok->mapToGlobal(ok->rect().center()));
            m_poll.start(5);
        });
        m_poll.start(5);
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
};
