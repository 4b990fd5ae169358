// SPDX-License-Identifier: MIT
#pragma once

#include "core/Palette.h"

#include <QColor>

// A basic colour as the painter takes it.
inline QColor ToQColor(Colour colour)
{
    return QColor(colour.Red, colour.Green, colour.Blue);
}
