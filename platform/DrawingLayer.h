// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QWidget>
#include <memory>

// The layer a window's canvases draw on: above every control of the window's
// client area, transparent, never taking the mouse. What is drawn stays until
// it is erased, as drawing straight on the screen would until a repaint.
class TDrawingLayer : public QWidget
{
public:
    explicit TDrawingLayer(QWidget* client);

    // Canvases draw here directly. Its memory is taken from the system only
    // where it is first drawn on, and a layer nothing was drawn on since it
    // was last wiped is not laid over the window at all.
    QImage Pixels;

    // A fresh, empty layer of the client area's size.
    void Reset(QSize size);
    void Erase(const QRect& area);
    // Whether the layer is known to hold nothing: wiped whole, and not
    // written to since.
    bool Empty() const;
    // Says that area, in the layer's coordinates, now holds only opaque
    // pixels. Drawing over them keeps them so; wiping any of them ends it.
    // Until then the window paints nothing beneath that area, and the layer
    // copies it instead of blending it: an animation filling its box every
    // frame costs no more than its own pixels.
    void MarkOpaque(const QRect& area);
    // A canvas drawing here, (0, 0) at origin in the layer, clipped to clip
    // in its own coordinates: what it draws is repainted, and what it fills
    // opaque is marked so.
    std::unique_ptr<TCanvas> MakeCanvas(QPoint origin, QRect clip);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Cover;
    // The image's key when it was last wiped whole; any write changes it.
    qint64 m_emptyKey = 0;
    // The area marked opaque, empty if none; the cover, just beneath the
    // layer, shows the layer's pixels there as an opaque control, so that
    // the toolkit leaves out every control and background beneath it.
    QRect m_opaque;
    Cover* m_cover;
    void dropOpaque();
};

// Wipes drawing over a control that is being hidden, as the uncovered area
// would be repainted; nothing if the control's parent has no drawing layer.
void EraseDrawingOver(QWidget* control);
