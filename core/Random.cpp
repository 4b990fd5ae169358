// SPDX-License-Identifier: MIT
#include "core/Random.h"

#include <ctime>
#include <random>
#include <utility>

namespace
{

std::mt19937& engine()
{
    static std::mt19937 e(0);
    return e;
}

std::function<std::int32_t()>& scripted()
{
    static std::function<std::int32_t()> s;
    return s;
}

} // namespace

void RandSeed(std::uint32_t seed)
{
    engine().seed(seed);
}

void Randomize()
{
    RandSeed(static_cast<std::uint32_t>(std::time(nullptr)));
}

std::int32_t RandomNext()
{
    if (scripted())
        return scripted()();
    // 32 random bits; the top one is dropped to stay within 0..2^31-1.
    return static_cast<std::int32_t>(engine()() >> 1);
}

std::int32_t Random(std::int32_t n)
{
    if (n == 0)
        return 0;
    const std::int64_t value = RandomNext();
    // 64-bit so that n == INT32_MIN cannot overflow; % keeps the dividend's sign.
    return static_cast<std::int32_t>(value % static_cast<std::int64_t>(n));
}

void SetRandomSource(std::function<std::int32_t()> source)
{
    scripted() = std::move(source);
}
