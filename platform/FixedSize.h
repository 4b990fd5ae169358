// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QScreen;
class QWidget;

// Keeps a top-level window of fixed size at that size in logical pixels on
// every screen. X knows nothing of a screen's ratio, which is Qt's own
// (QT_SCREEN_SCALE_FACTORS): moved to a screen of another ratio, the window
// keeps its device pixels, and so would show a part of itself there, or more
// than itself. It is given the device size of its logical size instead,
// with the window manager's size hints to match.
class TFixedSize : public QObject
{
    Q_OBJECT

public:
    // Follows window, which owns this.
    explicit TFixedSize(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    void screenChanged(QScreen* screen);
};
