// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A widget filled with its palette's window colour over every device pixel
// it covers, at any ratio. Qt fills a widget's background at a ratio kept in
// 65536ths, and below 1 not scaled at all, which leaves rows of its edges to
// whatever lies beneath.
class TBackdrop : public QWidget
{
    Q_OBJECT

public:
    explicit TBackdrop(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
