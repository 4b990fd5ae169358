// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Types.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8; // points
    bool Bold = false;
    TColor Color = clBlack;
};

struct TBrush {
    TColor Color = clWhite;
};

enum class TCopyMode { cmSrcCopy, cmDstInvert };

// An ellipse as Ellipse takes it, with its own brush colour.
struct TEllipse {
    int X1;
    int Y1;
    int X2;
    int Y2;
    TColor Colour;
};

// Drawing on a surface the game does not own outright: a bitmap's pixels, or
// the drawing layer above a window's controls. Coordinates are logical
// pixels; the surface may carry a higher device pixel ratio.
class TCanvas
{
public:
    // target: the image drawn on; origin: where (0, 0) of this canvas lies in
    // the image; clip: this canvas's own rectangle in its coordinates;
    // changed: told each rectangle of the image that changed; opaque: told
    // the rectangle of the image FillAndEllipses left wholly opaque.
    TCanvas(QImage* target, QPoint origin, QRect clip, std::function<void(QRect)> changed,
            std::function<void(QRect)> opaque = {});

    TFont Font;
    TBrush Brush;
    TCopyMode CopyMode = TCopyMode::cmSrcCopy;

    QRect ClipRect() const { return m_clip; }

    // Text with its top-left corner at (x, y), on a box of the brush colour.
    void TextOut(int x, int y, const QString& text);
    void FillRect(const QRect& r);
    // Filled with the brush, outlined by a 1-pixel black pen, inside the
    // rectangle from (x1, y1) to (x2, y2), right and bottom edges excluded.
    void Ellipse(int x1, int y1, int x2, int y2);
    // The same as FillRect(area) in the colour background and then Ellipse
    // for each ellipse in turn with its colour as the brush, pixel for pixel
    // on a surface of whole-number pixel ratio, in one pass: each ellipse's
    // pixels are drawn once per size and colour and copied after that, and
    // only the parts of the surface that changed are reported. The brush
    // keeps the last colour used.
    void FillAndEllipses(const QRect& area, TColor background, std::span<const TEllipse> ellipses);
    // Copies source's srcRect to dest in this canvas under CopyMode; with
    // cmDstInvert the source is not read and dest is complemented.
    void CopyRect(const QRect& dest, TCanvas& source, const QRect& srcRect);

    QFont QtFont() const;

private:
    QImage* m_target;
    QPoint m_origin;
    QRect m_clip;
    std::function<void(QRect)> m_changed;
    std::function<void(QRect)> m_opaque;
    // Ellipses drawn once, by size, colour and pixel ratio.
    std::shared_ptr<struct EllipseSprites> m_sprites;
    // What the last FillAndEllipses left: while nothing else has written to
    // the surface since (its key unchanged), the filled area holds the
    // background everywhere but in these device rectangles, so the next fill
    // need only cover them instead of looking at the whole area.
    struct DeviceBox {
        int Left;
        int Top;
        int Right;
        int Bottom;
    };
    struct LastFrame {
        qint64 Key = 0;
        QRect Filled;
        std::uint32_t Fill = 0;
        std::vector<DeviceBox> Drawn;
    } m_last;
    void notify(const QRect& r);
};

// A picture the game owns: empty, or opaque pixels of a given size.
class TBitmap
{
public:
    TBitmap() = default;
    bool Empty() const { return m_image.isNull(); }
    int Width() const;
    int Height() const;
    const QImage& Image() const { return m_image; }
    void Assign(const QImage& image) { m_image = image; }
    QImage& Pixels() { return m_image; }

private:
    QImage m_image;
};
