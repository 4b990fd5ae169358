// SPDX-License-Identifier: MIT
// One fireworks frame as the frame timer runs it: the fireworks' frame drawn
// with every particle, then the system stepped. It has to fit well inside the
// frame timer's 30 ms.
#include "FireworksClock.h"
#include "RunBenchmarks.h"

#include "celebration/Fireworks.h"
#include "core/Layout.h"
#include "core/Random.h"
#include "resources/QtPalette.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

constexpr float WindowHeight = layout::ReferenceInnerHeight;
constexpr int BoxWidth = 255;
constexpr int BoxHeight = 403;
constexpr int RunMs = 30'000;

// The most particles a celebration held in any frame of its first 30 s, over
// a few runs.
TParticleSystem peakPopulation()
{
    TParticleSystem peak;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        RandSeed(seed);
        FireworksClock celebration(WindowHeight);
        while (celebration.Now() + 30 <= RunMs) {
            celebration.PrepareFrame();
            if (celebration.Population() > peak.Sparks.size() + peak.Shells.size())
                peak = celebration.System();
            celebration.Victory.Step();
        }
    }
    return peak;
}

// The fireworks widget's frame, of the given pixel ratio (the benchmark's
// argument), and its painter.
struct Frame {
    explicit Frame(int scale) : pixels(BoxWidth * scale, BoxHeight * scale, QImage::Format_RGB32)
    {
        pixels.setDevicePixelRatio(scale);
        pixels.fill(Qt::black);
    }
    QImage pixels;
    TParticlePainter painter;
};

// The busiest frame, replayed from the same particles every time, drawn by
// draw(frame, system, colours).
template <typename Draw> void replayPeak(benchmark::State& state, Draw draw)
{
    const TParticleSystem peak = peakPopulation();
    Frame frame(static_cast<int>(state.range(0)));
    TParticleSystem system;
    std::vector<int> colours(peak.Sparks.size());
    for (auto _ : state) {
        state.PauseTiming();
        system = peak;
        for (int& colour : colours)
            colour = Random(SparkColourCount);
        state.ResumeTiming();
        draw(frame, system, colours);
        system.Step();
    }
    state.counters["particles"] = static_cast<double>(peak.Sparks.size() + peak.Shells.size());
}

void BM_FramePeak(benchmark::State& state)
{
    replayPeak(state,
               [](Frame& frame, const TParticleSystem& system, const std::vector<int>& colours) {
                   DrawParticles(frame.painter, frame.pixels, system, colours);
               });
}
BENCHMARK(BM_FramePeak)->Unit(benchmark::kMicrosecond)->ArgName("ratio")->Arg(1)->Arg(2);

// The busiest frame drawn the plain way, for comparison: one painter, the
// background filled, then each disc drawn as the painter draws it.
void BM_FramePeakPainter(benchmark::State& state)
{
    replayPeak(
        state, [](Frame& frame, const TParticleSystem& system, const std::vector<int>& colours) {
            QPainter p(&frame.pixels);
            p.fillRect(QRect(0, 0, BoxWidth, BoxHeight), ToQColor(palette::Green));
            p.setRenderHint(QPainter::Antialiasing, frame.pixels.devicePixelRatio() > 1.0);
            p.setPen(QPen(Qt::black, 1));
            const auto disc = [&p](const TBaseParticle& d, Colour colour) {
                const int x1 = static_cast<int>(d.X), y1 = static_cast<int>(d.Y);
                const int x2 = static_cast<int>(d.X + d.Size), y2 = static_cast<int>(d.Y + d.Size);
                p.setBrush(ToQColor(colour));
                p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
            };
            for (std::size_t i = 0; i < system.Sparks.size(); ++i)
                disc(system.Sparks[i], SparkColours[static_cast<std::size_t>(colours[i])]);
            for (std::size_t i = 0; i < system.Shells.size(); ++i)
                disc(system.Shells[i], ShellColours[i % ShellColours.size()]);
        });
}
BENCHMARK(BM_FramePeakPainter)->Unit(benchmark::kMicrosecond)->ArgName("ratio")->Arg(1)->Arg(2);

// A celebration from 30 s on, its shells launched between the frames; only
// the frames are timed.
void BM_FrameRunning(benchmark::State& state)
{
    RandSeed(1);
    FireworksClock celebration(WindowHeight);
    celebration.RunUntil(RunMs);
    Frame frame(static_cast<int>(state.range(0)));
    double particles = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<int>& colours = celebration.PrepareFrame();
        particles += static_cast<double>(celebration.Population());
        state.ResumeTiming();
        DrawParticles(frame.painter, frame.pixels, celebration.System(), colours);
        celebration.Victory.Step();
    }
    state.counters["particles"] = particles / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameRunning)->Unit(benchmark::kMicrosecond)->ArgName("ratio")->Arg(1)->Arg(2);

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs Qt's fonts and image code, not a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}
