// SPDX-License-Identifier: MIT
#include "cards.h"

#include "court.h"
#include "glyphs.h"
#include "palette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace art
{

namespace
{

// Where the parts of a card fall in device pixels at a ratio. At a whole
// ratio every card pixel is a square of whole device pixels; at any other
// the card is a whole number of pixels smaller than the ratio would make it,
// and every edge that must be sharp (the outline, the frame) is put on whole
// pixels and given a whole-pixel width, the same on every card.
struct Grid {
    qreal r;    // device pixels per card pixel
    int line;   // the width of the outline and the frame
    bool whole; // r is a whole number
    int w, h;   // the card

    explicit Grid(qreal ratio)
        : r(ratio), line(std::max(1, qRound(ratio))), whole(WholeRatio(ratio)),
          w(CardPixels(ratio).width()), h(CardPixels(ratio).height())
    {
    }
    // A card pixel coordinate in device pixels.
    int at(qreal v) const { return qRound(v * r); }
    // Drawn pixel by pixel at the natural size, smoothed at whole ratios above
    // it, and with hard edges everywhere else, so that no pixel of an outline
    // is a blend.
    bool smooth() const { return whole && r > 1; }
};

// The card's outline: a rectangle whose corners are cut diagonally by two
// line widths. inside() is the outlined area, interior() what lies within
// the line, both in device pixels.
struct Outline {
    int w, h, s;
    bool inside(int x, int y) const
    {
        const int cut = 2 * s;
        return x + y >= cut && (w - 1 - x) + y >= cut && x + (h - 1 - y) >= cut &&
               (w - 1 - x) + (h - 1 - y) >= cut;
    }
    bool interior(int x, int y) const
    {
        // One step of s along the straight edges, and a diagonal band that
        // stays 8-connected (one pixel wide at the natural size).
        const int cut = 2 * s + 2 * s - 1;
        return x >= s && y >= s && x < w - s && y < h - s && x + y >= cut &&
               (w - 1 - x) + y >= cut && x + (h - 1 - y) >= cut && (w - 1 - x) + (h - 1 - y) >= cut;
    }
};

void drawOutline(QImage& card, int s, Colour outside)
{
    const Outline o{card.width(), card.height(), s};
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) {
            if (!o.inside(x, y))
                card.setPixelColor(x, y, ToQColor(outside));
            else if (!o.interior(x, y))
                card.setPixelColor(x, y, ToQColor(palette::Black));
        }
}

// The rank letter and small pip in the top-left corner: pixel by pixel at the
// natural size, outlines at any other.
void drawIndexPixels(QImage& layer, Rank rank, Suit suit)
{
    DrawLetterPixels(layer, 3, 4, rank, SuitColour(suit));
    DrawPipPixels(layer, 3, 15, suit, SuitColour(suit));
}

void drawIndexOutlines(QPainter& p, Rank rank, Suit suit, const Grid& g)
{
    const Colour colour = SuitColour(suit);
    p.save();
    p.translate(3, 4);
    // Hard-edged strokes are given a whole number of device pixels, so that
    // every upright stroke of every letter is as wide as every other.
    QPen pen(ToQColor(colour), g.smooth() ? LetterPen : std::max(1, qRound(LetterPen * g.r)));
    pen.setCosmetic(!g.smooth());
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(LetterStrokes(rank));
    p.restore();
    FillSuit(p, suit, 6.5, 19, 7.5, colour);
}

QImage drawFace(int code, const Grid& g)
{
    const Suit suit = Suit(code / 4);
    const Rank rank = Rank(code % 4);
    const bool pixels = g.r == 1;

    QImage card(g.w, g.h, QImage::Format_RGB32);
    card.fill(ToQColor(palette::White));

    // The frame around the court figure, as far in from the left as from the
    // right and from the top as from the bottom, so that the turned half
    // meets it; the half picture fills what lies inside.
    const QRect frame(g.at(12), g.at(8), g.w - 2 * g.at(12), g.h - 2 * g.at(8));
    const QRect inner = frame.adjusted(g.line, g.line, -g.line, -g.line);
    const QSize halfSize(inner.width(), (inner.height() + 1) / 2);

    // Everything that appears twice, once each way up, goes on one layer that
    // is laid down as it is and turned half round.
    QImage layer(card.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    if (pixels)
        drawIndexPixels(layer, rank, suit);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing, g.smooth());
        p.scale(g.r, g.r);
        if (!pixels)
            drawIndexOutlines(p, rank, suit, g);
        if (rank != Ace) {
            QImage half(halfSize, QImage::Format_ARGB32_Premultiplied);
            half.fill(ToQColor(palette::White));
            {
                QPainter hp(&half);
                hp.setRenderHint(QPainter::Antialiasing, g.smooth());
                hp.scale(g.r, g.r);
                DrawCourtHalf(hp, rank, suit, g.r);
            }
            p.resetTransform();
            p.drawImage(inner.topLeft(), half);
        }
    }
    {
        QPainter p(&card);
        p.drawImage(0, 0, layer);
        p.drawImage(0, 0, layer.mirrored(true, true));
        if (rank == Ace) {
            p.setRenderHint(QPainter::Antialiasing, g.smooth());
            p.scale(g.r, g.r);
            const double size = suit == Spades ? 40 : suit == Diamonds ? 36 : 34;
            FillSuit(p, suit, layout::CardWidth / 2.0, layout::CardHeight / 2.0, size,
                     SuitColour(suit));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(palette::Black));
            const int s = g.line;
            p.drawRect(frame.left(), frame.top(), frame.width(), s);
            p.drawRect(frame.left(), frame.bottom() + 1 - s, frame.width(), s);
            p.drawRect(frame.left(), frame.top(), s, frame.height());
            p.drawRect(frame.right() + 1 - s, frame.top(), s, frame.height());
        }
    }
    drawOutline(card, g.line, palette::White);
    // Hard edges leave no blend, but a path may still touch a pixel with a
    // stray shade; only the smoothed drawings keep theirs.
    if (!g.smooth())
        Quantise(card, card.rect());
    return card;
}

QImage drawSlot(const Grid& g)
{
    QImage card(g.w, g.h, QImage::Format_RGB32);
    card.fill(ToQColor(palette::Green));
    // A sparse dot on every second row, shifted on alternate dotted rows;
    // never wider than the ratio, so that rows apart stay apart.
    const int dot = std::max(1, int(g.r));
    for (int row = 3; row < layout::CardHeight - 2; row += 2) {
        const int shift = (row / 2) % 2 == 0 ? 0 : 2;
        for (int col = 3 + shift; col < layout::CardWidth - 2; col += 4)
            for (int dy = 0; dy < dot; ++dy)
                for (int dx = 0; dx < dot; ++dx)
                    card.setPixelColor(g.at(col) + dx, g.at(row) + dy, ToQColor(palette::Black));
    }
    drawOutline(card, g.line, palette::Green);
    return card;
}

// The picture of a code in device pixels, with no ratio of its own.
QImage drawPicture(int code, const Grid& g)
{
    return code == EmptySlot ? drawSlot(g) : drawFace(code, g);
}

} // namespace

bool WholeRatio(qreal ratio)
{
    return ratio >= 1 && std::abs(ratio - std::round(ratio)) < 1e-9;
}

QSize CardPixels(qreal ratio)
{
    // The small allowance keeps a product such as 96 * 1.1 from falling a
    // pixel short.
    return QSize(int(std::floor(layout::CardWidth * ratio + 1e-6)),
                 int(std::floor(layout::CardHeight * ratio + 1e-6)));
}

QImage DrawCard(int code, qreal ratio)
{
    QImage card = drawPicture(code, Grid(ratio));
    card.setDevicePixelRatio(ratio);
    return card;
}

QImage DrawSheet(qreal ratio)
{
    const Grid g(ratio);
    const QSize card(g.w, g.h);
    QImage sheet(card.width() * SheetColumns, card.height() * SheetRows, QImage::Format_RGB32);
    sheet.fill(ToQColor(palette::White));
    QPainter p(&sheet);
    for (int code = 0; code <= EmptySlot; ++code)
        p.drawImage((code % SheetColumns) * card.width(), (code / SheetColumns) * card.height(),
                    drawPicture(code, g));
    p.end();
    sheet.setDevicePixelRatio(ratio);
    return sheet;
}

QPoint DevicePixel(QPoint logical, qreal ratio)
{
    return QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
}

QImage DrawBoard(std::span<const BoardCell> cells, const QRect& area, qreal ratio)
{
    const QPoint origin = DevicePixel(area.topLeft(), ratio);
    const QPoint end = DevicePixel(area.topLeft() + QPoint(area.width(), area.height()), ratio);
    QImage board(end.x() - origin.x(), end.y() - origin.y(), QImage::Format_RGB32);
    board.fill(ToQColor(palette::Green));
    QPainter p(&board);
    const Grid g(ratio);
    for (const BoardCell& cell : cells) {
        if (cell.Code > EmptySlot)
            continue;
        QImage picture = drawPicture(cell.Code, g);
        if (cell.Inverted)
            picture.invertPixels();
        p.drawImage(DevicePixel(cell.At, ratio) - origin, picture);
    }
    return board;
}

} // namespace art
