// SPDX-License-Identifier: MIT
#include "shapes.h"

#include <QStringList>
#include <array>
#include <cctype>
#include <cstdlib>

namespace art
{

namespace
{

// The small fourth circle closes the gap between the three leaves, whose side circles end 2 units
// short of the centre line. The stem starts at y 6, inside that circle.
const std::vector<Primitive> ClubShape = {
    {Primitive::Circle, nullptr, 0, -25, 23},
    {Primitive::Circle, nullptr, -25, 10, 23},
    {Primitive::Circle, nullptr, 25, 10, 23},
    {Primitive::Circle, nullptr, 0, 4, 12},
    {Primitive::Path, "M -4 6 C -5 30 -12 42 -24 49 L 24 49 C 12 42 5 30 4 6 Z"},
};

const std::vector<Primitive> SpadeShape = {
    {Primitive::Path, "M 0 -50 C -16 -26 -50 -12 -50 12 C -50 27 -40 35 -28 35 "
                      "C -17 35 -10 29 -5 21 C -6 33 -12 42 -24 49 L 24 49 "
                      "C 12 42 6 33 5 21 C 10 29 17 35 28 35 C 40 35 50 27 50 12 "
                      "C 50 -12 16 -26 0 -50 Z"},
};

const std::vector<Primitive> HeartShape = {
    {Primitive::Path, "M 0 -26 C -6 -42 -18 -48 -29 -48 C -42 -48 -50 -37 -50 -24 "
                      "C -50 0 -22 20 0 48 C 22 20 50 0 50 -24 "
                      "C 50 -37 42 -48 29 -48 C 18 -48 6 -42 0 -26 Z"},
};

const std::vector<Primitive> DiamondShape = {
    {Primitive::Path, "M 0 -50 C 10 -32 22 -16 38 0 C 22 16 10 32 0 50 "
                      "C -10 32 -22 16 -38 0 C -22 -16 -10 -32 0 -50 Z"},
};

} // namespace

const std::vector<Primitive>& SuitShape(Suit suit)
{
    switch (suit) {
    case Clubs:
        return ClubShape;
    case Spades:
        return SpadeShape;
    case Hearts:
        return HeartShape;
    case Diamonds:
        break;
    }
    return DiamondShape;
}

QPainterPath ParsePathData(const char* d)
{
    QPainterPath path;
    const char* p = d;
    char command = 'M';
    auto number = [&p]() {
        while (*p == ' ' || *p == ',')
            ++p;
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        p = end;
        return v;
    };
    while (*p) {
        while (*p == ' ')
            ++p;
        if (!*p)
            break;
        if (std::isalpha(static_cast<unsigned char>(*p)))
            command = *p++;
        switch (command) {
        case 'M': {
            const double x = number(), y = number();
            path.moveTo(x, y);
            command = 'L'; // further pairs after M are line segments
            break;
        }
        case 'L': {
            const double x = number(), y = number();
            path.lineTo(x, y);
            break;
        }
        case 'C': {
            const double x1 = number(), y1 = number(), x2 = number(), y2 = number(), x = number(),
                         y = number();
            path.cubicTo(x1, y1, x2, y2, x, y);
            break;
        }
        case 'Z':
            path.closeSubpath();
            break;
        default:
            return path; // not part of the subset: stop rather than guess
        }
    }
    return path;
}

QPainterPath SuitPath(Suit suit)
{
    // Uniting the parts takes long, and every card asks more than once.
    static const std::array<QPainterPath, 4> paths = [] {
        std::array<QPainterPath, 4> all;
        for (Suit each : {Clubs, Spades, Hearts, Diamonds}) {
            QPainterPath& whole = all[each];
            whole.setFillRule(Qt::WindingFill);
            for (const Primitive& p : SuitShape(each)) {
                QPainterPath part;
                if (p.kind == Primitive::Circle)
                    part.addEllipse(QPointF(p.cx, p.cy), p.r, p.r);
                else
                    part = ParsePathData(p.d);
                whole = whole.united(part);
            }
        }
        return all;
    }();
    return paths[suit];
}

QString SuitSvg(Suit suit)
{
    QStringList parts;
    for (const Primitive& p : SuitShape(suit)) {
        if (p.kind == Primitive::Circle)
            parts << QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"/>")
                         .arg(p.cx)
                         .arg(p.cy)
                         .arg(p.r);
        else
            parts << QStringLiteral("<path d=\"%1\"/>").arg(QLatin1String(p.d));
    }
    return parts.join(QLatin1Char('\n'));
}

} // namespace art
