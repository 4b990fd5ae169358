// SPDX-License-Identifier: MIT
#include "glyphs.h"
#include "resources/QtPalette.h"

#include <array>

namespace art
{

namespace
{

using Letter = std::array<const char*, LetterHeight>;
using Pip = std::array<const char*, PipHeight>;

// The rank itself is the index, so the rows must stay in the order of the Rank values.
const std::array<Letter, 4> LetterRows = {{
    {"..XXX..", ".XX.XX.", "XX...XX", "XX...XX", "XX...XX", "XXXXXXX", "XX...XX", "XX...XX",
     "XX...XX"},
    {"XX...XX", "XX..XX.", "XX.XX..", "XXXX...", "XXX....", "XXXX...", "XX.XX..", "XX..XX.",
     "XX...XX"},
    {".XXXXX.", "XX...XX", "XX...XX", "XX...XX", "XX...XX", "XX.X.XX", "XX..XX.", ".XXXXX.",
     ".....XX"},
    {"...XXXX", ".....XX", ".....XX", ".....XX", ".....XX", ".....XX", "XX...XX", "XX...XX",
     ".XXXXX."},
}};

// Indexed by the suit value in the same way. The last two pips are seven rows high and carry a
// blank eighth row to fill the fixed array size.
const std::array<Pip, 4> PipRows = {{
    {"..XXX..", ".XXXXX.", "..XXX..", "XX.X.XX", "XXXXXXX", "XX.X.XX", "...X...", "..XXX.."},
    {"...X...", "..XXX..", ".XXXXX.", "XXXXXXX", "XXXXXXX", "XX.X.XX", "...X...", "..XXX.."},
    {".XX.XX.", "XXXXXXX", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X...", "......."},
    {"...X...", "..XXX..", ".XXXXX.", "XXXXXXX", ".XXXXX.", "..XXX..", "...X...", "......."},
}};

template <std::size_t N>
void blit(QImage& image, int x, int y, const std::array<const char*, N>& rows, Colour colour)
{
    for (int row = 0; row < int(N); ++row)
        for (int col = 0; rows[row][col]; ++col)
            if (rows[row][col] == 'X')
                image.setPixelColor(x + col, y + row, ToQColor(colour));
}

} // namespace

void DrawLetterPixels(QImage& image, int x, int y, Rank rank, Colour colour)
{
    blit(image, x, y, LetterRows[rank], colour);
}

void DrawPipPixels(QImage& image, int x, int y, Suit suit, Colour colour)
{
    blit(image, x, y, PipRows[suit], colour);
}

QPainterPath LetterStrokes(Rank rank)
{
    QPainterPath p;
    switch (rank) {
    case Ace:
        p.moveTo(0.9, 9.0);
        p.lineTo(3.5, 0.6);
        p.lineTo(6.1, 9.0);
        p.moveTo(1.9, 6.0);
        p.lineTo(5.1, 6.0);
        break;
    case King:
        p.moveTo(1.0, 0.0);
        p.lineTo(1.0, 9.0);
        p.moveTo(6.2, 0.2);
        p.lineTo(1.4, 5.6);
        p.moveTo(3.0, 3.9);
        p.lineTo(6.3, 8.9);
        break;
    case Queen:
        p.addEllipse(QPointF(3.5, 4.2), 2.6, 3.4);
        p.moveTo(3.9, 6.1);
        p.lineTo(6.3, 9.0);
        break;
    case Jack:
        p.moveTo(2.8, 0.9);
        p.lineTo(6.0, 0.9);
        p.moveTo(5.1, 0.9);
        p.lineTo(5.1, 6.4);
        p.cubicTo(5.1, 9.3, 0.9, 9.3, 0.9, 6.4);
        break;
    }
    return p;
}

} // namespace art
