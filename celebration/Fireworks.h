// SPDX-License-Identifier: MIT
#pragma once

#include "celebration/ParticlePainter.h"
#include "core/Celebration.h"
#include "core/Palette.h"
#include "core/Particles.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <vector>

// Sparks twinkle through every basic colour but black and green.
constexpr std::array<Colour, SparkColourCount> SparkColours{
    palette::Maroon, palette::Navy,    palette::Teal,   palette::Purple, palette::Olive,
    palette::Gray,   palette::Silver,  palette::Red,    palette::Lime,   palette::Blue,
    palette::Aqua,   palette::Fuchsia, palette::Yellow, palette::White,
};

// A shell's colour follows its place in the list.
constexpr std::array<Colour, 6> ShellColours{palette::Red,  palette::Lime,  palette::Yellow,
                                             palette::Aqua, palette::White, palette::Blue};

// One frame on image: all of it filled green, then every spark in the colour
// picked for it (an index into SparkColours, in spark order), then every
// shell in the colour of its index, each a disc at its particle's square.
// Returns the rectangle, in logical pixels, holding everything that changed
// since the painter's last frame on the image.
QRect DrawParticles(TParticlePainter& painter, QImage& image, const TParticleSystem& system,
                    const std::vector<int>& sparkColours);

// The fireworks area: shows the last frame drawn, opaque, and nothing at
// all until the first.
class TFireworks : public QWidget
{
    Q_OBJECT

public:
    TFireworks(QWidget* parent, const QRect& bounds);

    // Draws the next frame and has the part of the area that changed
    // repainted.
    void DrawFrame(const TParticleSystem& system, const std::vector<int>& sparkColours);
    // The frame shown, at the screen's density; null before the first.
    const QImage& Frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The next showing starts again from nothing.
    void hideEvent(QHideEvent* event) override;

private:
    QImage m_frame;
    TParticlePainter m_painter;
};
