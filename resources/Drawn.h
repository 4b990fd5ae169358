// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QString>

class QPainter;

namespace art
{

// Whether the pictures for the screen ratio are drawn at build time and
// built into the program: ratios 1 and 2. The game draws them itself at any
// other.
bool drawnAtBuildTime(qreal ratio);

// The game's own picture under :/art/ (the card sheet, the rules, the emblem)
// drawn at ratio; null for a picture not drawn here, or one whose fonts
// cannot be had.
QImage drawnAt(const QString& path, qreal ratio);

// The icon at the sizes a desktop of the ratio shows that none built in has,
// up to largest pixels: none at the ratios drawn at build time.
QList<QImage> drawnIconSizes(qreal ratio, int largest);

// Draws the picture from the painter's origin with its pixels one to one on
// the device's, starting on the device pixel that origin falls on: at a
// ratio such as 1.5 a widget may start half way into a pixel, where drawing
// the picture as it is would resample it.
void drawPicture(QPainter& painter, const QImage& picture);

} // namespace art
