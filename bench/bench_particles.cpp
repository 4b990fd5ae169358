// SPDX-License-Identifier: MIT
#include "FireworksClock.h"

#include "core/Layout.h"
#include "core/Particles.h"
#include "core/Random.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr float WindowHeight = layout::ReferenceInnerHeight;

// Sparks spread over their whole lifetimes, as bursts at different times
// leave them, topped up to the count after every Step.
TParticleSystem steadySparks(int count)
{
    TParticleSystem system;
    system.Configure(DefaultSparkRanges(), DefaultShellRanges(WindowHeight));
    for (int frame = 0; frame < 60; ++frame) {
        system.SpawnSparks(count - static_cast<int>(system.Sparks.size()),
                           static_cast<float>(Random(255)), static_cast<float>(Random(403)));
        system.Step();
    }
    return system;
}

void reportPerParticle(benchmark::State& state, double particles)
{
    // Seconds per particle and Step; shown with an SI prefix (n = ns).
    state.counters["per_particle"] = benchmark::Counter(
        particles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StepSteadySparks(benchmark::State& state)
{
    RandSeed(1);
    const int count = static_cast<int>(state.range(0));
    TParticleSystem system = steadySparks(count);
    for (auto _ : state) {
        system.Step();
        state.PauseTiming();
        system.SpawnSparks(count - static_cast<int>(system.Sparks.size()),
                           static_cast<float>(Random(255)), static_cast<float>(Random(403)));
        state.ResumeTiming();
    }
    reportPerParticle(state, count);
}
BENCHMARK(BM_StepSteadySparks)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// A real celebration after 30 s, kept running with its shell launches and
// colour draws outside the timing.
void BM_StepCelebration(benchmark::State& state)
{
    RandSeed(1);
    FireworksClock celebration(WindowHeight);
    celebration.RunUntil(30'000);
    double particles = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        celebration.PrepareFrame();
        particles += static_cast<double>(celebration.Population());
        state.ResumeTiming();
        celebration.Victory.Step();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["particles"] = particles / frames;
    reportPerParticle(state, particles / frames);
}
BENCHMARK(BM_StepCelebration)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
