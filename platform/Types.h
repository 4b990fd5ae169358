// SPDX-License-Identifier: MIT
#pragma once

#include "core/Layout.h"

#include <QRect>

// A box of the game's layout as Qt's rectangle.
inline QRect ToQRect(const Box& b)
{
    return QRect(b.Left, b.Top, b.Width, b.Height);
}
