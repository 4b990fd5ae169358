// SPDX-License-Identifier: MIT
#pragma once

#include "core/Palette.h"

#include <QImage>
#include <cstdint>

// The table's green, as a screenshot or a picture holds it.
inline constexpr QRgb Green = palette::Green.Argb();

// A picture as a flashing cell shows it: every pixel inverted.
inline QImage Inverted(QImage image)
{
    image.invertPixels();
    return image;
}

// The 24-bit colour turned left by one bit, as each tick of the About title
// turns its base colour.
inline std::int32_t RotateLeft(std::int32_t c)
{
    return ((c << 1) | (c >> 23)) & 0xFFFFFF;
}
