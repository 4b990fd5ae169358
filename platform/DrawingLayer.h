// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// The layer a window's canvases draw on: above every control of the window's
// client area, transparent, never taking the mouse. What is drawn stays until
// it is erased, as drawing straight on the screen would until a repaint.
class TDrawingLayer : public QWidget
{
public:
    explicit TDrawingLayer(QWidget* client);

    QImage Pixels;

    // A fresh, empty layer of the client area's size.
    void Reset(QSize size);
    void Erase(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Wipes drawing over a control that is being hidden, as the uncovered area
// would be repainted; nothing if the control's parent has no drawing layer.
void EraseDrawingOver(QWidget* control);
