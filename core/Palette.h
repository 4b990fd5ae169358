// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

// The sixteen basic colours: everything the game draws, the card art and the
// pictures, and what the tests look for on the screen. Plain numbers, so that
// Qt-free code and the art generator share them.
struct Colour {
    std::uint8_t Red;
    std::uint8_t Green;
    std::uint8_t Blue;

    // As 0xAARRGGBB, opaque: the form Qt's pixels take.
    constexpr std::uint32_t Argb() const
    {
        return 0xFF000000u | (std::uint32_t(Red) << 16) | (std::uint32_t(Green) << 8) | Blue;
    }
    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace palette
{

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour Maroon{128, 0, 0};
inline constexpr Colour Green{0, 128, 0};
inline constexpr Colour Olive{128, 128, 0};
inline constexpr Colour Navy{0, 0, 128};
inline constexpr Colour Purple{128, 0, 128};
inline constexpr Colour Teal{0, 128, 128};
inline constexpr Colour Gray{128, 128, 128};
inline constexpr Colour Silver{192, 192, 192};
inline constexpr Colour Red{255, 0, 0};
inline constexpr Colour Lime{0, 255, 0};
inline constexpr Colour Yellow{255, 255, 0};
inline constexpr Colour Blue{0, 0, 255};
inline constexpr Colour Fuchsia{255, 0, 255};
inline constexpr Colour Aqua{0, 255, 255};
inline constexpr Colour White{255, 255, 255};

// All sixteen, darker half first.
inline constexpr std::array<Colour, 16> All{Black, Maroon,  Green,  Olive, Navy, Purple,
                                            Teal,  Gray,    Silver, Red,   Lime, Yellow,
                                            Blue,  Fuchsia, Aqua,   White};

} // namespace palette
