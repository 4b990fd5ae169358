// SPDX-License-Identifier: MIT
#include "court.h"

#include "cards.h"
#include "palette.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace art
{

Colour SuitColour(Suit suit)
{
    return suit == Hearts || suit == Diamonds ? palette::Red : palette::Black;
}

void FillSuit(QPainter& p, Suit suit, double cx, double cy, double width, Colour colour)
{
    p.save();
    p.translate(cx, cy);
    p.scale(width / 100.0, width / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(colour));
    p.drawPath(SuitPath(suit));
    p.restore();
}

namespace
{

// Small drawing vocabulary in the half's coordinates: every part is a filled
// shape with a black outline, as on a printed court card.
class Pen
{
public:
    enum class Style {
        Pixels, // one unit is one pixel
        Fine,   // smoothed, at a whole ratio above 1
        Whole,  // hard edges on whole device pixels, at any other ratio
    };

    Pen(QPainter& p, qreal ratio)
        : m_painter(p), m_ratio(ratio), m_style(ratio == 1          ? Style::Pixels
                                                : WholeRatio(ratio) ? Style::Fine
                                                                    : Style::Whole)
    {
    }

    QPen outline() const
    {
        QPen pen = width(0.6);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }

    void shape(const QPainterPath& path, Colour fill)
    {
        m_painter.setPen(outline());
        m_painter.setBrush(ToQColor(fill));
        m_painter.drawPath(path);
    }
    void poly(std::initializer_list<QPointF> points, Colour fill)
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(points));
        path.closeSubpath();
        shape(path, fill);
    }
    void ellipse(double cx, double cy, double rx, double ry, Colour fill)
    {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), rx, ry);
        shape(path, fill);
    }
    // A plain line; at double size slightly thinner than the scaled pixel.
    void line(std::initializer_list<QPointF> points, Colour colour = palette::Black)
    {
        QPen pen = width(0.7);
        pen.setColor(ToQColor(colour));
        pen.setCapStyle(Qt::FlatCap);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPolyline(QPolygonF(points));
    }
    // One pixel of the natural-size card; a round spot at double size; a
    // square of whole device pixels otherwise.
    void dot(double x, double y, Colour colour)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(ToQColor(colour));
        switch (m_style) {
        case Style::Fine:
            m_painter.drawEllipse(QPointF(x + 0.5, y + 0.5), 0.6, 0.6);
            break;
        case Style::Pixels:
            m_painter.drawRect(QRectF(x, y, 1, 1));
            break;
        case Style::Whole: {
            const int side = std::max(1, qRound(m_ratio));
            const qreal left = std::round((x + 0.5) * m_ratio - side / 2.0);
            const qreal top = std::round((y + 0.5) * m_ratio - side / 2.0);
            m_painter.drawRect(
                QRectF(left / m_ratio, top / m_ratio, side / m_ratio, side / m_ratio));
            break;
        }
        }
    }
    void rect(double x, double y, double w, double h, Colour colour)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(ToQColor(colour));
        if (m_style == Style::Whole)
            m_painter.drawRect(
                QRectF(QPointF(snap(x), snap(y)), QPointF(snap(x + w), snap(y + h))));
        else
            m_painter.drawRect(QRectF(x, y, w, h));
    }

    QPainter& painter() { return m_painter; }
    bool fine() const { return m_style == Style::Fine; }

private:
    QPainter& m_painter;
    qreal m_ratio;
    Style m_style;

    // A pen of the given width in units: a cosmetic one-pixel line at the
    // natural size, a whole number of device pixels where edges are hard.
    QPen width(qreal units) const
    {
        QPen pen(ToQColor(palette::Black), 0.0);
        if (m_style == Style::Fine) {
            pen.setWidthF(units);
        } else if (m_style == Style::Whole) {
            pen.setWidth(std::max(1, qRound(units * m_ratio)));
            pen.setCosmetic(true);
        }
        return pen;
    }
    // A unit coordinate moved onto the nearest device pixel edge.
    qreal snap(qreal v) const { return std::round(v * m_ratio) / m_ratio; }
};

// The face seen from the front: eyes, brows, nose and mouth.
void face(Pen& d, double cx, double cy, bool lips)
{
    d.ellipse(cx, cy, 5.0, 5.5, palette::White);
    d.dot(cx - 3, cy - 1, palette::Black);
    d.dot(cx + 2, cy - 1, palette::Black);
    d.line({{cx - 3.5, cy - 2.5}, {cx - 1.5, cy - 2.5}});
    d.line({{cx + 1.5, cy - 2.5}, {cx + 3.5, cy - 2.5}});
    d.line({{cx, cy - 1}, {cx, cy + 1.5}});
    if (lips)
        d.rect(cx - 1, cy + 2.5, 2, 1, palette::Red);
}

// The garment runs out under the frame on both sides and past the middle,
// where it meets its turned twin.
void robe(Pen& d, Colour colour)
{
    QPainterPath path;
    path.moveTo(-1, 40);
    path.lineTo(-1, 30);
    path.cubicTo(1, 25.5, 6, 22.5, 12, 21.5);
    path.lineTo(33, 21.5);
    path.cubicTo(39, 22.5, 44, 25.5, 46, 30);
    path.lineTo(46, 40);
    path.closeSubpath();
    d.shape(path, colour);
}

// The right arm (on the viewer's side) ends in a gold cuff and a hand at
// (x, y) that holds whatever stands there.
void handAt(Pen& d, double x, double y)
{
    d.poly({{x - 5, y - 2.5}, {x - 1.5, y - 2}, {x - 1.5, y + 2}, {x - 5, y + 1.5}},
           palette::Yellow);
    d.ellipse(x, y, 2.0, 2.0, palette::White);
}

// A gold band down the left sleeve with black chevrons.
void sleeveBand(Pen& d)
{
    d.poly({{-1, 31}, {8, 24}, {10.5, 26.5}, {-1, 35}}, palette::Yellow);
    d.line({{2, 30.5}, {4, 31.5}, {5, 29}});
    d.line({{5.5, 28}, {7.5, 29}, {8.5, 26.5}});
}

void ermine(Pen& d, std::initializer_list<QPointF> outline, std::initializer_list<QPointF> spots)
{
    d.poly(outline, palette::White);
    for (QPointF s : spots)
        d.dot(s.x(), s.y(), palette::Black);
}

void crown(Pen& d, double top, double bottom, double left, double right)
{
    const double mid = (left + right) / 2;
    d.poly({{left, bottom},
            {left, top + 1},
            {left + 3.5, top + 4},
            {mid, top},
            {right - 3.5, top + 4},
            {right, top + 1},
            {right, bottom}},
           palette::Yellow);
}

void king(Pen& d)
{
    // The sword stands behind the king, its hilt in his hand.
    d.poly({{37, 4}, {38.5, 0.8}, {40, 4}, {40, 28}, {37, 28}}, palette::Silver);
    d.line({{38.5, 4}, {38.5, 27}}, palette::Gray);

    robe(d, palette::Red);
    sleeveBand(d);
    // Gold front between two ermine strips, and a gold belt at the waist.
    d.poly({{18, 24}, {27, 24}, {28.5, 40}, {16.5, 40}}, palette::Yellow);
    ermine(d, {{14.5, 24}, {18, 24}, {16.5, 40}, {12.5, 40}}, {{15.5, 27}, {14.5, 32}, {14, 36}});
    ermine(d, {{27, 24}, {30.5, 24}, {32.5, 40}, {28.5, 40}}, {{29, 27}, {29.5, 32}, {30.5, 36}});
    d.poly({{22.5, 26}, {25, 29}, {22.5, 32}, {20, 29}}, palette::Blue);
    d.dot(22, 28.5, palette::Yellow);
    d.poly({{10, 37}, {35, 37}, {35, 40}, {10, 40}}, palette::Yellow);
    d.dot(22, 38, palette::Red);
    d.dot(17, 38, palette::Black);
    d.dot(27, 38, palette::Black);

    // Crossguard, grip and the hand on it.
    d.poly({{33.5, 28}, {43.5, 28}, {43.5, 30}, {33.5, 30}}, palette::Yellow);
    d.rect(37.5, 30, 2, 5.5, palette::Black);
    d.ellipse(38.5, 36.5, 1.4, 1.4, palette::Yellow);
    handAt(d, 38.5, 32.5);

    QPainterPath collar;
    collar.moveTo(12, 21.5);
    collar.cubicTo(15, 26, 30, 26, 33, 21.5);
    collar.lineTo(30, 19.5);
    collar.lineTo(15, 19.5);
    collar.closeSubpath();
    d.shape(collar, palette::White);
    for (QPointF s : {QPointF(15, 21), QPointF(19, 23), QPointF(25, 23), QPointF(29, 21)})
        d.dot(s.x(), s.y(), palette::Black);

    // Locks of hair at the sides, the face, then the long beard.
    d.poly({{14.5, 8}, {18, 8}, {18, 20}, {13.5, 18.5}}, palette::Yellow);
    d.poly({{27, 8}, {30.5, 8}, {31.5, 18.5}, {27, 20}}, palette::Yellow);
    face(d, 22.5, 12.5, false);
    QPainterPath beard;
    beard.moveTo(17.5, 13.5);
    beard.cubicTo(17.5, 19, 20, 22.5, 22.5, 23.5);
    beard.cubicTo(25, 22.5, 27.5, 19, 27.5, 13.5);
    beard.cubicTo(26, 17, 19, 17, 17.5, 13.5);
    beard.closeSubpath();
    d.shape(beard, palette::Yellow);
    d.line({{19.5, 15.5}, {22.5, 14.5}, {25.5, 15.5}});
    d.line({{21.5, 18.5}, {23.5, 18.5}}, palette::Red);
    d.line({{20.5, 20}, {21.5, 22}});
    d.line({{24.5, 20}, {23.5, 22}});

    crown(d, 0.5, 8, 15.5, 29.5);
    d.line({{15.5, 5.5}, {29.5, 5.5}});
    d.dot(18, 6.5, palette::Red);
    d.dot(22, 6.5, palette::Blue);
    d.dot(26, 6.5, palette::Red);
    d.dot(22, 3, palette::Red);
}

void queen(Pen& d)
{
    // Veil falling from the crown to the shoulders.
    QPainterPath veil;
    veil.moveTo(14, 5);
    veil.cubicTo(11, 11, 10, 17, 7.5, 24);
    veil.lineTo(37.5, 24);
    veil.cubicTo(35, 17, 34, 11, 31, 5);
    veil.closeSubpath();
    d.shape(veil, palette::Black);

    robe(d, palette::Red);
    sleeveBand(d);
    // Bodice laced in black over gold, and a gold belt.
    d.poly({{17, 24}, {28, 24}, {27, 40}, {18, 40}}, palette::Yellow);
    for (double y = 26.5; y < 36; y += 3)
        d.line({{20, y}, {22.5, y + 1.5}, {25, y}});
    d.poly({{10, 37}, {35, 37}, {35, 40}, {10, 40}}, palette::Black);
    for (double x : {13.0, 18.0, 22.0, 26.0, 31.0})
        d.dot(x, 38, palette::Yellow);
    // Bare neck with a gold necklace.
    d.poly({{16.5, 21.5}, {28.5, 21.5}, {26, 25}, {19, 25}}, palette::White);
    d.line({{18.5, 22.5}, {22.5, 24}, {26.5, 22.5}}, palette::Olive);
    d.dot(22, 24, palette::Red);

    // The rose she holds.
    d.line({{36.5, 30}, {36.5, 17}}, palette::Green);
    d.poly({{36.5, 24}, {40, 21}, {41, 22.5}}, palette::Green);
    d.poly({{36.5, 26.5}, {33, 23.5}, {32.5, 25}}, palette::Green);
    for (QPointF c : {QPointF(36.5, 11.5), QPointF(39, 14), QPointF(36.5, 16.5), QPointF(34, 14)})
        d.ellipse(c.x(), c.y(), 2.2, 2.2, palette::Red);
    d.ellipse(36.5, 14, 1.3, 1.3, palette::Yellow);
    handAt(d, 36.5, 31);

    // Hair parted over the brow, the face, a low crown.
    QPainterPath hair;
    hair.moveTo(16, 7.5);
    hair.cubicTo(14, 12, 14, 18, 15.5, 21);
    hair.lineTo(29.5, 21);
    hair.cubicTo(31, 18, 31, 12, 29, 7.5);
    hair.closeSubpath();
    d.shape(hair, palette::Yellow);
    face(d, 22.5, 13, true);
    crown(d, 1, 7.5, 17, 28);
    d.dot(22, 4.5, palette::Red);
    d.dot(18.5, 6, palette::Blue);
    d.dot(26, 6, palette::Blue);
}

void jack(Pen& d)
{
    // Halberd at his side: shaft, spear point and axe blade.
    d.poly({{37.5, 8}, {39.5, 8}, {39.5, 40}, {37.5, 40}}, palette::Olive);
    d.poly({{38.5, 0.5}, {40, 4.5}, {38.5, 9}, {37, 4.5}}, palette::Silver);
    QPainterPath blade;
    blade.moveTo(39.5, 6.5);
    blade.cubicTo(42.5, 6.5, 44, 8.5, 44, 11);
    blade.cubicTo(44, 13.5, 42.5, 15, 39.5, 14.5);
    blade.closeSubpath();
    d.shape(blade, palette::Silver);

    // Doublet in red with gold stripes and a black front with gold buttons.
    robe(d, palette::Red);
    for (double x : {4.0, 10.0, 30.5, 36.5})
        d.poly({{x, 25}, {x + 2, 24.5}, {x + 3, 40}, {x + 1, 40}}, palette::Yellow);
    d.poly({{18.5, 24}, {26.5, 24}, {27, 40}, {18, 40}}, palette::Black);
    for (double y : {27.0, 31.0, 35.0})
        d.dot(22, y, palette::Yellow);
    d.line({{18, 37.5}, {27, 37.5}}, palette::Yellow);
    handAt(d, 38.5, 31.5);

    // Hair to the shoulders, a pleated collar, the face.
    QPainterPath hair;
    hair.moveTo(15, 8);
    hair.cubicTo(12.5, 13, 12.5, 19, 13.5, 22);
    hair.lineTo(31.5, 22);
    hair.cubicTo(32.5, 19, 32.5, 13, 30, 8);
    hair.closeSubpath();
    d.shape(hair, palette::Yellow);
    d.line({{15, 15}, {15.5, 20}});
    d.line({{30, 15}, {29.5, 20}});
    d.poly({{14, 21}, {31, 21}, {29, 25.5}, {16, 25.5}}, palette::White);
    for (double x = 17; x < 29; x += 2.5)
        d.line({{x, 21.5}, {x, 25}});
    face(d, 22.5, 13.5, true);

    // Feather sweeping back from the cap.
    QPainterPath feather;
    feather.moveTo(16, 5);
    feather.cubicTo(11, 4, 9.5, 10, 10.5, 18);
    feather.cubicTo(12, 13, 13.5, 10, 16.5, 9);
    feather.closeSubpath();
    d.shape(feather, palette::White);
    d.line({{15.5, 6.5}, {12.5, 7.5}, {11, 14}}, palette::Red);

    // Cap with a gold band.
    QPainterPath cap;
    cap.moveTo(13.5, 9);
    cap.cubicTo(13, 3.5, 18, 1, 23, 1);
    cap.cubicTo(28, 1, 32.5, 3.5, 32, 9);
    cap.closeSubpath();
    d.shape(cap, palette::Red);
    d.poly({{14, 7}, {31.5, 7}, {31.5, 9}, {14, 9}}, palette::Yellow);
    d.dot(22, 7.5, palette::Black);
}

} // namespace

void DrawCourtHalf(QPainter& p, Rank rank, Suit suit, qreal ratio)
{
    Pen d(p, ratio);
    switch (rank) {
    case King:
        king(d);
        break;
    case Queen:
        queen(d);
        break;
    case Jack:
        jack(d);
        break;
    case Ace:
        return;
    }
    // The suit once more inside the frame, where a fanned hand shows it.
    if (ratio != 1) {
        FillSuit(p, suit, 5.5, 5.5, 7.5, SuitColour(suit));
    } else {
        QImage pip(GlyphWidth, PipHeight, QImage::Format_ARGB32);
        pip.fill(Qt::transparent);
        DrawPipPixels(pip, 0, 0, suit, SuitColour(suit));
        p.drawImage(2, 2, pip);
    }
}

} // namespace art
