// SPDX-License-Identifier: MIT
#pragma once

#include "core/Layout.h"
#include "resources/Pictures.h"

#include <QImage>
#include <QSize>
#include <functional>
#include <vector>

// Where the card strip's drawing for a screen ratio comes from.
using CardSheet = std::function<art::Drawing(qreal screenRatio)>;
// The game's own cards.
art::Drawing GameCards(qreal screenRatio);

// The card pictures: a strip of equally sized pictures, read left to right
// and top to bottom, each shown opaque, a transparent one laid over white.
class TCardStrip
{
public:
    explicit TCardStrip(CardSheet sheet) : m_sheet(std::move(sheet)) {}

    // Takes the sheet's drawing for a screen of the ratio; the pictures
    // handed out before keep the drawing they were cut from.
    void Load(qreal screenRatio);
    int Count() const;
    // The screen ratio the strip was loaded for.
    qreal ScreenRatio() const { return m_screenRatio; }
    // A picture's size in logical pixels, and so a cell's.
    QSize CardSize() const { return {layout::CardWidth, layout::CardHeight}; }

    // Picture index in Format_RGB32, sharing its pixels with the strip or
    // with the other copies of that picture until it is drawn on; a null
    // image for an unusable strip or an index outside it.
    QImage Picture(int index) const;

private:
    CardSheet m_sheet;
    QImage m_strip;
    qreal m_screenRatio = 1.0;
    qreal m_ratio = 1.0;                    // of the strip's drawing, whatever the image says
    mutable std::vector<QImage> m_pictures; // by index, made when first asked for
    int columns() const;
    QSize pixels() const;
};
