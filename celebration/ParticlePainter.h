// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// A disc as the fireworks draw it: filled with its colour and outlined by a
// 1-pixel black pen, inside the rectangle from (X1, Y1) to (X2, Y2), right
// and bottom edges excluded.
struct TDisc {
    int X1;
    int Y1;
    int X2;
    int Y2;
    QRgb Colour;
};

// Draws the fireworks' frames on an image of whole-number pixel ratio: each
// disc's pixels are worked out once per size and colour and copied after
// that, and a frame rewrites only what differs from the last one.
class TParticlePainter
{
public:
    TParticlePainter();
    ~TParticlePainter();
    TParticlePainter(const TParticlePainter&) = delete;
    TParticlePainter& operator=(const TParticlePainter&) = delete;

    // The same as filling the whole image with background and then drawing
    // each disc in turn with a painter, pixel for pixel at a ratio of 1.
    // Returns the rectangle, in logical pixels, that holds every pixel
    // changed; empty if none did.
    QRect Paint(QImage& image, QRgb background, std::span<const TDisc> discs);

    // The discs of the frame being drawn, kept from frame to frame so that a
    // frame allocates nothing.
    std::vector<TDisc> Discs;

private:
    struct Sprites;
    std::unique_ptr<Sprites> m_sprites;
    // What the last frame left: while nothing else has written to the image
    // since (its key unchanged), it holds the background everywhere but in
    // these device rectangles, so the next frame need only wipe them instead
    // of looking at the whole image.
    struct DeviceBox {
        int Left;
        int Top;
        int Right;
        int Bottom;
    };
    struct LastFrame {
        qint64 Key = 0;
        QRect Filled;
        std::uint32_t Fill = 0;
        std::vector<DeviceBox> Drawn;
    } m_last;
};
