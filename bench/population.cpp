// SPDX-License-Identifier: MIT
// How many particles a celebration holds once it has run for a while: the
// figure the frame budget has to be judged against.
#include "FireworksClock.h"

#include "core/Layout.h"
#include "core/Random.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr float WindowHeight = layout::ReferenceInnerHeight;
constexpr int RunMs = 30000;
constexpr int Runs = 200;

} // namespace

int main()
{
    std::size_t sum = 0;
    std::size_t least = SIZE_MAX;
    std::size_t most = 0;
    std::size_t peak = 0;
    double steadySum = 0.0;
    long steadyFrames = 0;
    for (int run = 0; run < Runs; ++run) {
        RandSeed(static_cast<std::uint32_t>(run + 1));
        FireworksClock celebration(WindowHeight);
        while (celebration.Now() + 30 <= RunMs) {
            celebration.Frame();
            peak = std::max(peak, celebration.Population());
            // Past the first few seconds the population hovers round a level.
            if (celebration.Now() >= 5000) {
                steadySum += static_cast<double>(celebration.Population());
                ++steadyFrames;
            }
        }
        celebration.RunUntil(RunMs);
        const std::size_t population = celebration.Population();
        sum += population;
        least = std::min(least, population);
        most = std::max(most, population);
    }
    std::printf("particles after %d s, %d runs: mean %.0f, least %zu, most %zu\n", RunMs / 1000,
                Runs, static_cast<double>(sum) / Runs, least, most);
    std::printf("mean from 5 s on: %.0f; highest seen in any frame: %zu\n",
                steadySum / static_cast<double>(steadyFrames), peak);
    return 0;
}
