// SPDX-License-Identifier: MIT
#pragma once

#include <QMenuBar>

// A menu bar drawn at its window's ratio below 1 too, over every pixel it
// covers. Qt 6.4's painter does not scale below 1, so Qt's own menu bar, and
// the window's background beneath it, would be drawn twice too large there,
// over the top of the board below.
class TMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit TMenuBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
