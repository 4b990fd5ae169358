// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// The keyboard focus drawn round a cell: a two-pixel frame of black and
// yellow dashes, which stands out on the green table and on a white card
// alike. It lies above the cells and lets every press through; hidden, it
// leaves the board exactly as it was.
class TFocusMark : public QWidget
{
    Q_OBJECT

public:
    explicit TFocusMark(QWidget* parent);

    // Frames the given rectangle of the parent's.
    void Surround(const QRect& cell);

    static constexpr int Thickness = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
};
