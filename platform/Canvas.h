// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Types.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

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

// Drawing on a surface the game does not own outright: a bitmap's pixels.
// Coordinates are logical pixels; the surface may carry a higher device
// pixel ratio.
class TCanvas
{
public:
    // target: the image drawn on; origin: where (0, 0) of this canvas lies in
    // the image; clip: this canvas's own rectangle in its coordinates;
    // changed: told each rectangle of the image that changed.
    TCanvas(QImage* target, QPoint origin, QRect clip, std::function<void(QRect)> changed);

    TFont Font;
    TBrush Brush;
    TCopyMode CopyMode = TCopyMode::cmSrcCopy;

    QRect ClipRect() const { return m_clip; }

    // Text with its top-left corner at (x, y), on a box of the brush colour.
    void TextOut(int x, int y, const QString& text);
    // Copies source's srcRect to dest in this canvas under CopyMode; with
    // cmDstInvert the source is not read and dest is complemented.
    void CopyRect(const QRect& dest, TCanvas& source, const QRect& srcRect);

    QFont QtFont() const;

private:
    QImage* m_target;
    QPoint m_origin;
    QRect m_clip;
    std::function<void(QRect)> m_changed;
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
