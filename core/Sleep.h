// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

// A blocking sleep of the calling thread, in milliseconds.
void Sleep(std::uint32_t milliseconds);

// Tests may observe or shorten every sleep: while a hook is set it runs
// instead of the sleep. An empty function restores the real sleep.
void SetSleepHook(std::function<void(std::uint32_t)> hook);
