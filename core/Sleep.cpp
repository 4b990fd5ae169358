// SPDX-License-Identifier: MIT
#include "core/Sleep.h"

#include <chrono>
#include <thread>
#include <utility>

namespace
{
std::function<void(std::uint32_t)>& hook()
{
    // A function-local static is built on first use, so a hook set during another file's static
    // initialisation is not wiped by a later construction here.
    static std::function<void(std::uint32_t)> h;
    return h;
}
} // namespace

void Sleep(std::uint32_t milliseconds)
{
    if (hook()) {
        hook()(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSleepHook(std::function<void(std::uint32_t)> h)
{
    hook() = std::move(h);
}
