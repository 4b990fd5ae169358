// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"

#include <QString>

inline const QString BannerLine1 = QStringLiteral("ПАСЬЯНС РАЗЛОЖЕН");
inline const QString BannerLine2 = QStringLiteral("ПОЗДРАВЛЯЕМ !!!");

// One frame of the victory banner: its two lines, yellow or red, each on a
// box of the window's green, over the emptied hand.
void DrawBanner(TCanvas& canvas, bool yellow);
