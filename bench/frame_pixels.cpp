// SPDX-License-Identifier: MIT
// The fireworks frames as DrawParticles draws them, against the same frames
// drawn with one painter per disc: at the ordinary
// density pixel for pixel, at twice it within a rounding step; and every
// pixel a frame changes lies in a rectangle it reported. Frames come from
// real celebrations and from discs laid over the area's edges.
#include "FireworksClock.h"

#include "celebration/Fireworks.h"
#include "core/Layout.h"
#include "core/Random.h"
#include "resources/QtPalette.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

constexpr float WindowHeight = layout::ReferenceInnerHeight;
const QRect Box = QRect(layout::FireworksArea.Left, layout::FireworksArea.Top,
                        layout::FireworksArea.Width, layout::FireworksArea.Height);

QImage frameImage(int scale, QImage::Format format)
{
    QImage image(Box.size() * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// The frame as it was drawn before discs were kept: a painter per disc.
void drawReference(QImage& image, const TParticleSystem& system, const std::vector<int>& colours)
{
    const auto disc = [&image](const TBaseParticle& p, Colour colour) {
        const int x1 = int(std::trunc(p.X)), y1 = int(std::trunc(p.Y));
        const int x2 = int(std::trunc(p.X + p.Size)), y2 = int(std::trunc(p.Y + p.Size));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, image.devicePixelRatio() > 1.0);
        QPen pen(Qt::black);
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(ToQColor(colour));
        painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    };
    {
        QPainter painter(&image);
        painter.fillRect(QRect(QPoint(0, 0), Box.size()), ToQColor(palette::Green));
    }
    for (std::size_t i = 0; i < system.Sparks.size(); ++i)
        disc(system.Sparks[i], SparkColours[std::size_t(colours[i])]);
    for (std::size_t i = 0; i < system.Shells.size(); ++i)
        disc(system.Shells[i], ShellColours[i % ShellColours.size()]);
}

struct Check {
    explicit Check(int s) : scale(s) {}
    int scale;
    // The fireworks widget's frame, and the reference on the transparent
    // surface the frames were once drawn on.
    QImage drawn = frameImage(scale, QImage::Format_RGB32);
    QImage expected = frameImage(scale, QImage::Format_ARGB32_Premultiplied);
    TParticlePainter painter;
    QRegion reported;
    int frames = 0;
    int worst = 0; // largest difference of a colour channel
    bool unreported = false;

    void frame(const TParticleSystem& system, const std::vector<int>& colours)
    {
        const QImage before = drawn.copy();
        reported = DrawParticles(painter, drawn, system, colours);
        drawReference(expected, system, colours);
        ++frames;
        for (int y = 0; y < drawn.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            const auto* c = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            for (int x = 0; x < drawn.width(); ++x) {
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(
                        worst, std::abs(int((a[x] >> shift) & 0xFF) - int((b[x] >> shift) & 0xFF)));
                if (a[x] != c[x] && !reported.contains(QPoint(x / scale, y / scale)))
                    unreported = true;
            }
        }
    }
};

// Discs of every size the celebration makes and a few past it, over and
// across the area's edges.
TParticleSystem edgeDiscs()
{
    TParticleSystem system;
    for (float size = 0.0f; size <= 10.0f; size += 0.35f)
        for (float x : {-9.5f, -3.2f, 0.0f, 0.7f, 120.4f, 249.9f, 252.3f, 254.0f})
            for (float y : {-8.1f, -0.4f, 200.0f, 398.6f, 402.2f}) {
                TParticle& p = system.Sparks.emplace_back();
                p.Init(x, y, 0, 0, size, 1);
            }
    return system;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    bool ok = true;
    for (int scale : {1, 2}) {
        Check check(scale);
        for (std::uint32_t seed : {1u, 2u}) {
            RandSeed(seed);
            FireworksClock celebration(WindowHeight);
            while (celebration.Now() < 12'000) {
                const std::vector<int>& colours = celebration.PrepareFrame();
                check.frame(celebration.System(), colours);
                celebration.Victory.Step();
            }
        }
        const TParticleSystem edges = edgeDiscs();
        std::vector<int> colours(edges.Sparks.size());
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = int(i % SparkColours.size());
        check.frame(edges, colours);
        // An emptied area, as when the last sparks die.
        check.frame(TParticleSystem(), {});
        // Qt's own drawing at twice the density rounds its blends
        // differently; the ordinary density has no blends at all.
        const int allowed = scale == 1 ? 0 : 3;
        const bool pass = check.worst <= allowed && !check.unreported;
        std::printf("%dx: %d frames, largest channel difference %d (allowed %d), %s; %s\n", scale,
                    check.frames, check.worst, allowed,
                    check.unreported ? "changes left unreported" : "every change reported",
                    pass ? "PASS" : "FAIL");
        ok = ok && pass;
    }
    return ok ? 0 : 1;
}
