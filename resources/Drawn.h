// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace art
{

// The device pixel ratio of what the painter draws on, exactly. Qt's painter
// scales by a ratio kept in 65536ths (1.1 is 1.0999908), and not at all below
// 1.
qreal DeviceRatio(QPainter& painter);

// The device pixels a rectangle of the painter's logical pixels covers, as Qt
// maps the rectangles it repaints and shows: each edge on the device pixel
// the logical one falls on at the device's exact ratio.
QRect DeviceRect(QPainter& painter, const QRect& logical);

// Has the painter scale by its device's exact ratio, from the logical point
// its origin lies on in the device, so that what it draws in logical pixels
// lands where Qt repaints and shows it, at any ratio.
void ScaleExactly(QPainter& painter);

// Draws the picture from the painter's origin with its pixels one to one on
// the device's, starting on the device pixel that origin falls on
// (DeviceRect): at a ratio such as 1.5 a widget may start half way into a
// pixel, where drawing the picture as it is would resample it. A picture
// the size of its widget times the ratio, rounded down, stays within what Qt
// repaints when the widget moves.
void DrawPicture(QPainter& painter, const QImage& picture);

} // namespace art
