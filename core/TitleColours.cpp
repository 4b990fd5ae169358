// SPDX-License-Identifier: MIT
#include "core/TitleColours.h"

std::int32_t ShiftColour(std::int32_t colour, std::int32_t shift)
{
    // The shift count is masked to 5 bits as the processor does, so that even
    // a negative shift (never asked for) is defined.
    const unsigned k = static_cast<unsigned>(shift % 24) & 31u;
    // Unsigned, because a left shift into or past the sign bit of a signed
    // value is not what we want to rely on.
    const std::uint32_t v = static_cast<std::uint32_t>(colour) << k;
    // C++20 defines >> on a negative value as arithmetic: bit 31 is copied.
    const std::uint32_t w = static_cast<std::uint32_t>(static_cast<std::int32_t>(v) >> 24);
    return static_cast<std::int32_t>((v | w) & 0x00FFFFFFu);
}

std::vector<std::int32_t> TitleShifts(int letters)
{
    std::vector<std::int32_t> shifts;
    if (letters <= 0)
        return shifts;
    shifts.reserve(static_cast<std::size_t>(letters));
    // Both the step and the running sum stay in single precision, so that
    // the shifts come out as they always have: 2, 5, 7 ... 24 for ten.
    const float step = 24.0f / static_cast<float>(letters);
    float sum = 0.0f;
    for (int i = 0; i < letters; ++i) {
        sum += step;
        shifts.push_back(static_cast<std::int32_t>(sum + 0.5f));
    }
    return shifts;
}
