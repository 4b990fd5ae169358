// SPDX-License-Identifier: MIT
#include "cards.h"

#include "court.h"
#include "glyphs.h"
#include "palette.h"

#include <QPainter>

namespace art
{

namespace
{

// The card's outline: a rectangle whose corners are cut diagonally by two
// pixels at the natural size. inside() is the outlined area, interior() what
// lies within the line, both in pixels of a picture at the given scale.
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
                card.setPixelColor(x, y, toQColor(outside));
            else if (!o.interior(x, y))
                card.setPixelColor(x, y, toQColor(palette::Black));
        }
}

// The rank letter and small pip in the top-left corner: pixel by pixel at the
// natural size, outlines at double size.
void drawIndexPixels(QImage& layer, Rank rank, Suit suit)
{
    drawLetterPixels(layer, 3, 4, rank, suitColour(suit));
    drawPipPixels(layer, 3, 15, suit, suitColour(suit));
}

void drawIndexOutlines(QPainter& p, Rank rank, Suit suit)
{
    const Colour colour = suitColour(suit);
    p.save();
    p.translate(3, 4);
    QPen pen(toQColor(colour), LetterPen);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(letterStrokes(rank));
    p.restore();
    fillSuit(p, suit, 6.5, 19, 7.5, colour);
}

QImage drawFace(int code, int s)
{
    const Suit suit = Suit(code / 4);
    const Rank rank = Rank(code % 4);
    const bool fine = s > 1;

    QImage card(layout::CardWidth * s, layout::CardHeight * s, QImage::Format_RGB32);
    card.fill(toQColor(palette::White));

    // Everything that appears twice, once each way up, goes on one layer that
    // is laid down as it is and turned half round.
    QImage layer(card.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    if (!fine)
        drawIndexPixels(layer, rank, suit);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing, fine);
        p.scale(s, s);
        if (fine)
            drawIndexOutlines(p, rank, suit);
        if (rank != Ace) {
            QImage half(HalfWidth * s, HalfHeight * s, QImage::Format_ARGB32_Premultiplied);
            half.fill(toQColor(palette::White));
            {
                QPainter hp(&half);
                hp.setRenderHint(QPainter::Antialiasing, fine);
                hp.scale(s, s);
                drawCourtHalf(hp, rank, suit, fine);
            }
            p.resetTransform();
            p.drawImage(13 * s, 9 * s, half);
        }
    }
    {
        QPainter p(&card);
        p.drawImage(0, 0, layer);
        p.drawImage(0, 0, layer.mirrored(true, true));
        if (rank == Ace) {
            p.setRenderHint(QPainter::Antialiasing, fine);
            p.scale(s, s);
            const double size = suit == Spades ? 40 : suit == Diamonds ? 36 : 34;
            fillSuit(p, suit, layout::CardWidth / 2.0, layout::CardHeight / 2.0, size,
                     suitColour(suit));
        } else {
            // The frame around the court figure.
            p.setPen(Qt::NoPen);
            p.setBrush(toQColor(palette::Black));
            const QRect frame(12 * s, 8 * s, 47 * s, 80 * s);
            p.drawRect(frame.left(), frame.top(), frame.width(), s);
            p.drawRect(frame.left(), frame.bottom() + 1 - s, frame.width(), s);
            p.drawRect(frame.left(), frame.top(), s, frame.height());
            p.drawRect(frame.right() + 1 - s, frame.top(), s, frame.height());
        }
    }
    drawOutline(card, s, palette::White);
    if (s == 1)
        quantise(card, card.rect());
    return card;
}

QImage drawSlot(int s)
{
    QImage card(layout::CardWidth * s, layout::CardHeight * s, QImage::Format_RGB32);
    card.fill(toQColor(palette::Green));
    // A sparse dot on every second row, shifted on alternate dotted rows.
    for (int row = 3; row < layout::CardHeight - 2; row += 2) {
        const int shift = (row / 2) % 2 == 0 ? 0 : 2;
        for (int col = 3 + shift; col < layout::CardWidth - 2; col += 4)
            for (int dy = 0; dy < s; ++dy)
                for (int dx = 0; dx < s; ++dx)
                    card.setPixelColor(col * s + dx, row * s + dy, toQColor(palette::Black));
    }
    drawOutline(card, s, palette::Green);
    return card;
}

} // namespace

QImage drawCard(int code, int scale)
{
    return code == EmptySlot ? drawSlot(scale) : drawFace(code, scale);
}

QImage drawSheet(int scale)
{
    const int w = layout::CardWidth * scale, h = layout::CardHeight * scale;
    QImage sheet(w * SheetColumns, h * SheetRows, QImage::Format_RGB32);
    sheet.fill(toQColor(palette::White));
    QPainter p(&sheet);
    for (int code = 0; code <= EmptySlot; ++code)
        p.drawImage((code % SheetColumns) * w, (code / SheetColumns) * h, drawCard(code, scale));
    return sheet;
}

} // namespace art
