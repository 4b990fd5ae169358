// SPDX-License-Identifier: MIT
#include "Portrait.h"
#include "resources/QtPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

// The figure is designed on a 100 unit wide square with the face centred at
// (50, 50); a taller box lets the shoulders run on further down.
namespace
{

// With the zoom chosen in drawPortrait the lowest visible unit stays below 104, so the robe's
// bottom edge and its outline fall outside the clip.
constexpr qreal RobeBottom = 400; // well past the bottom of any box

void fill(QPainter& p, const QPainterPath& path, Colour colour)
{
    p.setBrush(ToQColor(colour));
    p.drawPath(path);
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Without this the last side would be filled but not outlined.
    path.closeSubpath();
    return path;
}

// top is the height of the neck opening. The sides stand at -2 and 102, beyond the visible width
// even at the smallest zoom, so their vertical edges do not show.
QPainterPath shoulders(qreal top)
{
    QPainterPath path;
    path.moveTo(-2, RobeBottom);
    path.lineTo(-2, top + 22);
    path.cubicTo(6, top + 8, 22, top + 2, 40, top);
    path.lineTo(60, top);
    path.cubicTo(78, top + 2, 94, top + 8, 102, top + 22);
    path.lineTo(102, RobeBottom);
    path.closeSubpath();
    return path;
}

// Brows and lids are left off when the face is only a few pixels across.
void face(QPainter& p, bool lashes, bool detailed)
{
    fill(p, ellipse(50, 50, 14, 17), palette::White);

    // Eyes glance a little to the right (the mirrored figure's left); on a
    // tiny face they are plain dots, big enough to survive the pixels.
    p.setBrush(ToQColor(palette::Black));
    const qreal eye = detailed ? 1.6 : 2.2;
    const qreal glance = detailed ? 0.7 : 0;
    const QPen outline = p.pen();
    if (!detailed)
        p.setPen(Qt::NoPen);
    p.drawPath(ellipse(44.5 + glance, 47.5, eye, eye));
    p.drawPath(ellipse(55.5 + glance, 47.5, eye, eye));
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    if (detailed && lashes) {
        QPainterPath lids;
        lids.moveTo(41.5, 45.5);
        lids.quadTo(44.5, 43, 47.5, 45.0);
        lids.moveTo(52.5, 45.0);
        lids.quadTo(55.5, 43, 58.5, 45.5);
        p.drawPath(lids);
    } else if (detailed) {
        QPainterPath brows;
        brows.moveTo(41, 43);
        brows.lineTo(47.5, 42);
        brows.moveTo(52.5, 42);
        brows.lineTo(59, 43);
        p.drawPath(brows);
    }
    QPainterPath nose;
    nose.moveTo(50.5, 46);
    nose.lineTo(48.5, 54);
    nose.lineTo(51.5, 54.5);
    p.drawPath(nose);
}

void mouth(QPainter& p, qreal y, qreal halfWidth)
{
    QPainterPath lips;
    lips.moveTo(50 - halfWidth, y);
    // A quadratic curve reaches half way to its control point, so the lips run from y - 1.1 to y +
    // 1.5 at the middle.
    lips.quadTo(50, y - 2.2, 50 + halfWidth, y);
    lips.quadTo(50, y + 3, 50 - halfWidth, y);
    fill(p, lips, palette::Red);
}

void crown(QPainter& p, qreal bandTop, qreal height, qreal halfWidth, bool detailed)
{
    // The king's values 27, 18 and 15.5 give a band from 34.5 to 65.5, a middle tip at y 9 and
    // side tips at (32.5, 13) and (67.5, 13).
    const qreal l = 50 - halfWidth, r = 50 + halfWidth;
    const qreal tip = bandTop - height;
    const QPointF left(l - 2, tip + 4), middle(50, tip), right(r + 2, tip + 4);
    fill(p,
         polygon({{l, bandTop + 1},
                  left,
                  {l + halfWidth * 0.55, bandTop - height * 0.45},
                  middle,
                  {r - halfWidth * 0.55, bandTop - height * 0.45},
                  right,
                  {r, bandTop + 1}}),
         palette::Yellow);
    QPainterPath band;
    // The points reach 1 unit below bandTop, so the band painted over them hides their lower edge.
    band.addRect(QRectF(l, bandTop, r - l, 7));
    fill(p, band, palette::Yellow);
    for (const QPointF& ball : {left, middle, right})
        fill(p, ellipse(ball.x(), ball.y(), 2.3, 2.3), palette::Yellow);

    fill(p, ellipse(50, bandTop + 3.5, 2.6, 2.2), palette::Red);
    if (detailed) {
        fill(p, ellipse(l + 6, bandTop + 3.5, 1.7, 1.7), palette::Red);
        fill(p, ellipse(r - 6, bandTop + 3.5, 1.7, 1.7), palette::Red);
    }
}

void king(QPainter& p, const Portrait& who, bool detailed)
{
    fill(p, shoulders(74), who.Robe);
    // An ermine stole over the shoulders.
    QPainterPath stole;
    stole.moveTo(14, 86);
    stole.cubicTo(24, 78, 36, 76, 50, 76);
    stole.cubicTo(64, 76, 76, 78, 86, 86);
    stole.lineTo(84, 96);
    stole.cubicTo(72, 89, 62, 88, 50, 88);
    stole.cubicTo(38, 88, 28, 89, 16, 96);
    stole.closeSubpath();
    fill(p, stole, palette::White);
    p.setBrush(ToQColor(palette::Black));
    for (qreal x : {22.0, 34.0, 66.0, 78.0})
        p.drawPath(ellipse(x, x < 50 ? 86 - (x - 22) * 0.25 : 86 - (78 - x) * 0.25, 0.9, 1.5));

    // Hair behind the face.
    fill(p, ellipse(50, 50, 19, 16), who.Hair);
    face(p, false, detailed);

    QPainterPath beard;
    beard.moveTo(36.5, 52);
    beard.cubicTo(37, 68, 44, 79, 50, 81);
    beard.cubicTo(56, 79, 63, 68, 63.5, 52);
    beard.cubicTo(61, 58, 57, 60, 50, 60);
    beard.cubicTo(43, 60, 39, 58, 36.5, 52);
    fill(p, beard, who.Hair);
    QPainterPath moustache;
    moustache.moveTo(50, 57.5);
    moustache.cubicTo(46, 55, 41, 56.5, 38.5, 61);
    moustache.cubicTo(42, 59, 46, 60, 50, 60);
    moustache.cubicTo(54, 60, 58, 59, 61.5, 61);
    moustache.cubicTo(59, 56.5, 54, 55, 50, 57.5);
    fill(p, moustache, who.Hair);
    mouth(p, 63.5, 3.2);

    crown(p, 27, 18, 15.5, detailed);
}

void queen(QPainter& p, const Portrait& who, bool detailed)
{
    // Long hair falls behind the shoulders.
    QPainterPath hair;
    hair.moveTo(50, 30);
    hair.cubicTo(30, 30, 28, 46, 31, 60);
    hair.cubicTo(33, 72, 30, 80, 22, 90);
    hair.lineTo(78, 90);
    hair.cubicTo(70, 80, 67, 72, 69, 60);
    hair.cubicTo(72, 46, 70, 30, 50, 30);
    fill(p, hair, who.Hair);

    QPainterPath gown = shoulders(78);
    fill(p, gown, who.Robe);
    // The neck and the neckline of the gown in one piece of skin.
    QPainterPath skin;
    skin.moveTo(44.5, 60);
    skin.lineTo(44.5, 75);
    skin.cubicTo(38, 77, 36, 80, 37, 82);
    skin.cubicTo(42, 90, 58, 90, 63, 82);
    skin.cubicTo(64, 80, 62, 77, 55.5, 75);
    skin.lineTo(55.5, 60);
    fill(p, skin, palette::White);
    // A necklace with a red drop.
    QPainterPath necklace;
    necklace.moveTo(41, 79);
    necklace.quadTo(50, 86, 59, 79);
    p.setBrush(Qt::NoBrush);
    const QPen outline = p.pen();
    QPen rim = outline;
    rim.setWidthF(outline.widthF() * 2.6);
    QPen chain = outline;
    chain.setColor(ToQColor(palette::Yellow));
    chain.setWidthF(outline.widthF() * 1.2);
    p.strokePath(necklace, rim);
    p.strokePath(necklace, chain);
    fill(p, ellipse(50, 84.5, 2.4, 3), palette::Red);
    fill(p, ellipse(50, 80, 1.4, 1.4), palette::Yellow);

    face(p, true, detailed);
    mouth(p, 60, 3.0);

    // Hair parted over the forehead.
    QPainterPath fringe;
    fringe.moveTo(35.5, 48);
    fringe.cubicTo(34, 34, 44, 30, 50, 35);
    fringe.cubicTo(56, 30, 66, 34, 64.5, 48);
    fringe.cubicTo(62, 41, 56, 37, 50, 39);
    fringe.cubicTo(44, 37, 38, 41, 35.5, 48);
    fill(p, fringe, who.Hair);

    crown(p, 28, 12, 10.5, detailed);
}

void jack(QPainter& p, const Portrait& who, bool detailed)
{
    fill(p, shoulders(76), who.Robe);
    // A flat collar.
    QPainterPath collar;
    collar.moveTo(28, 80);
    collar.cubicTo(36, 74, 64, 74, 72, 80);
    collar.lineTo(66, 88);
    collar.cubicTo(58, 84, 42, 84, 34, 88);
    collar.closeSubpath();
    fill(p, collar, palette::Yellow);
    QPainterPath neck;
    neck.addRect(QRectF(44.5, 62, 11, 15));
    fill(p, neck, palette::White);

    // A page-boy bob.
    QPainterPath hair;
    hair.moveTo(50, 30);
    hair.cubicTo(31, 30, 30, 44, 32, 62);
    hair.cubicTo(35, 66, 38, 66, 40, 64);
    hair.lineTo(60, 64);
    hair.cubicTo(62, 66, 65, 66, 68, 62);
    hair.cubicTo(70, 44, 69, 30, 50, 30);
    fill(p, hair, who.Hair);
    face(p, false, detailed);
    mouth(p, 60.5, 3.0);
    QPainterPath fringe;
    fringe.moveTo(36, 43);
    fringe.cubicTo(38, 33, 62, 33, 64, 43);
    fringe.lineTo(36, 43);
    fill(p, fringe, who.Hair);

    // A beret with a yellow band and a feather.
    QPainterPath feather;
    feather.moveTo(60, 29);
    feather.cubicTo(70, 20, 78, 14, 90, 10);
    feather.cubicTo(84, 18, 76, 26, 64, 32);
    feather.closeSubpath();
    fill(p, feather, palette::Yellow);
    fill(p, ellipse(50, 27, 22, 8.5), who.Robe == palette::Red ? palette::Black : palette::Red);
    QPainterPath band;
    band.moveTo(30, 32);
    band.cubicTo(40, 38, 60, 38, 70, 32);
    band.lineTo(70, 36);
    band.cubicTo(60, 42, 40, 42, 30, 36);
    band.closeSubpath();
    fill(p, band, palette::Yellow);
}

} // namespace

void DrawPortrait(QPainter& painter, const QRectF& box, const Portrait& who, qreal outline)
{
    const qreal scale = box.width() / 100;
    const qreal height = box.height() / scale;

    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    if (who.Mirrored) {
        painter.translate(100, 0);
        painter.scale(-1, 1);
    }
    painter.fillRect(QRectF(0, 0, 100, height), ToQColor(palette::White));
    // Close in on the head: the crown's tips just under the top edge, and in
    // a tall box about a hundred units of the figure down to the chest.
    const qreal zoom = std::max(1.1, height / 100);
    painter.translate(50, 1);
    painter.scale(zoom, zoom);
    painter.translate(-50, -4);

    QPen pen(ToQColor(palette::Black), outline / scale);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const bool detailed = painter.device()->devicePixelRatio() * box.width() > 60;
    switch (who.Face) {
    case Figure::King:
        king(painter, who, detailed);
        break;
    case Figure::Queen:
        queen(painter, who, detailed);
        break;
    case Figure::Jack:
        jack(painter, who, detailed);
        break;
    }
    painter.restore();
}
