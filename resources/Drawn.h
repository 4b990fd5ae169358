// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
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

// The device pixel ratio of what the painter draws on, exactly. Qt's painter
// scales by a ratio kept in 65536ths (1.1 is 1.0999908), and not at all below
// 1.
qreal deviceRatio(QPainter& painter);

// The device pixels a rectangle of the painter's logical pixels covers, as Qt
// maps the rectangles it repaints and shows: each edge on the device pixel
// the logical one falls on at the device's exact ratio.
QRect deviceRect(QPainter& painter, const QRect& logical);

// Has the painter scale by its device's exact ratio, from the logical point
// its origin lies on in the device, so that what it draws in logical pixels
// lands where Qt repaints and shows it, at any ratio.
void scaleExactly(QPainter& painter);

// Draws the picture from the painter's origin with its pixels one to one on
// the device's, starting on the device pixel that origin falls on
// (deviceRect): at a ratio such as 1.5 a widget may start half way into a
// pixel, where drawing the picture as it is would resample it. A picture
// the size of its widget times the ratio, rounded down, stays within what Qt
// repaints when the widget moves.
void drawPicture(QPainter& painter, const QImage& picture);

} // namespace art
