// SPDX-License-Identifier: MIT
#include "icon.h"

#include "court.h"
#include "palette.h"
#include "shapes.h"

#include <QPainter>
#include <QStringList>
#include <vector>

namespace art
{

namespace
{

// One record serves both drawing routines; for a symbol b is not read and is given as 0.
struct Part {
    enum Kind { Symbol, Eye } kind;
    Suit suit;   // Symbol only
    double x, y; // Symbol: centre; Eye: centre
    double a, b; // Symbol: scale of the -50..50 box; Eye: radii
    Colour colour;
};

// The 100 unit box becomes 14.5 units wide, which fits a 16 unit quarter. The diamond is just 76
// units wide in its box, so it takes a larger scale of 0.17 and comes out 12.9 wide.
const double SymbolScale = 0.145;

// Eyes sit on pixel corners with radii that give two by two pixels at 32.
const std::vector<Part>& iconParts()
{
    // Order is paint order: an eye must come after the symbol it sits on, or the symbol would
    // cover it.
    static const std::vector<Part> parts = {
        {Part::Symbol, Spades, 8, 8.5, SymbolScale, 0, palette::Black},
        {Part::Eye, Spades, 6, 9, 1.1, 1.3, palette::Yellow},
        {Part::Eye, Spades, 10, 9, 1.1, 1.3, palette::Yellow},
        {Part::Symbol, Hearts, 24, 8.5, SymbolScale, 0, palette::Red},
        {Part::Eye, Hearts, 22, 7, 1.1, 1.3, palette::Aqua},
        {Part::Eye, Hearts, 26, 7, 1.1, 1.3, palette::Aqua},
        {Part::Symbol, Diamonds, 8, 24, 0.17, 0, palette::Red},
        {Part::Symbol, Clubs, 24, 24, SymbolScale, 0, palette::Black},
    };
    return parts;
}

} // namespace

QString IconSvg()
{
    QStringList out;
    out << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
        << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                          "viewBox=\"0 0 32 32\">");
    for (const Part& part : iconParts()) {
        const QString fill = ToQColor(part.colour).name();
        if (part.kind == Part::Symbol) {
            out << QStringLiteral("<g fill=\"%1\" transform=\"translate(%2 %3) scale(%4)\">")
                       .arg(fill)
                       .arg(part.x)
                       .arg(part.y)
                       .arg(part.a)
                << SuitSvg(part.suit) << QStringLiteral("</g>");
        } else {
            out << QStringLiteral("<ellipse fill=\"%1\" cx=\"%2\" cy=\"%3\" rx=\"%4\" ry=\"%5\"/>")
                       .arg(fill)
                       .arg(part.x)
                       .arg(part.y)
                       .arg(part.a)
                       .arg(part.b);
        }
    }
    out << QStringLiteral("</svg>") << QString();
    return out.join(QLatin1Char('\n'));
}

QString IconName(int size)
{
    // The icon themes' usual size goes by the plain name.
    return size == 32 ? QStringLiteral("mainicon.png")
                      : QStringLiteral("mainicon-%1.png").arg(size);
}

QImage DrawIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const bool smooth = size != 32;
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing, smooth);
        p.scale(size / 32.0, size / 32.0);
        for (const Part& part : iconParts()) {
            if (part.kind == Part::Symbol) {
                FillSuit(p, part.suit, part.x, part.y, 100 * part.a, part.colour);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(ToQColor(part.colour));
                p.drawEllipse(QPointF(part.x, part.y), part.a, part.b);
            }
        }
    }
    if (!smooth)
        Quantise(icon, icon.rect());
    return icon;
}

} // namespace art
