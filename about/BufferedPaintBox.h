// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"
#include "platform/Types.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

// A paint box with pixels of its own. What its canvas draws shows at once
// and stays until the window system next has the area repainted (the window
// shown, or the area uncovered), when it falls back to the box's colour, as
// drawing straight on the screen would. The box takes its own mouse
// movements, like any control.
class TBufferedPaintBox : public QWidget
{
public:
    TBufferedPaintBox(QWidget* parent, const QRect& bounds, TColor colour);

    TCanvas& Canvas() { return *m_canvas; }
    TColor Color() const { return m_colour; }
    // The box's pixels as they stand, in logical coordinates.
    const QImage& Pixels() const { return m_pixels; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TColor m_colour;
    QImage m_pixels;
    std::unique_ptr<TCanvas> m_canvas;
    QPointer<QObject> m_watchedWindow;
    void wipe(const QRegion& area);
};
