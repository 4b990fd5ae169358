// SPDX-License-Identifier: MIT
#include "celebration/ParticlePainter.h"

#include "resources/Drawn.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace
{

// A disc as a painter draws it, on a painter already placed.
void paintEllipse(QPainter& p, bool smooth, int x1, int y1, int x2, int y2, QRgb brush)
{
    p.setRenderHint(QPainter::Antialiasing, smooth);
    QPen pen(Qt::black);
    pen.setWidth(1);
    p.setPen(pen);
    p.setBrush(QColor::fromRgb(brush));
    // A 1-pixel pen on an integer rectangle covers width + 1 pixels; shrink
    // by one so the right and bottom edges stay outside.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

// The fill compares and rewrites each row in runs of this many logical
// pixels, so that it leaves alone what already has the colour.
constexpr int LogicalTile = 8;

// Whether any of count pixels differs from fill; a count fixed at compile
// time lets the compiler unroll and vectorise it.
template <int Count> bool differs(const std::uint32_t* line, std::uint32_t fill)
{
    std::uint32_t d = 0;
    for (int i = 0; i < Count; ++i)
        d |= line[i] ^ fill;
    return d != 0;
}

bool differs(const std::uint32_t* line, std::uint32_t fill, int count)
{
    switch (count) {
    case LogicalTile:
        return differs<LogicalTile>(line, fill);
    case 2 * LogicalTile:
        return differs<2 * LogicalTile>(line, fill);
    default:
        break;
    }
    std::uint32_t d = 0;
    for (int i = 0; i < count; ++i)
        d |= line[i] ^ fill;
    return d != 0;
}

// Premultiplied source over destination, with Qt's rounding. Blending the
// sprites here rather than through QPainter is what makes a frame cheap: the
// busiest frame (1,600 particles, bench_frame's BM_FramePeak against
// BM_FramePeakPainter, CPU time, median of 5) takes 84 us against QPainter's
// 500 us at ratio 1, and 405 us against 28 ms at ratio 2, where QPainter
// smooths every disc anew and the frame timer allows 30 ms.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d)
{
    const std::uint32_t a = 255 - (s >> 24);
    std::uint32_t rb = (d & 0x00FF00FFu) * a;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((d >> 8) & 0x00FF00FFu) * a;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
    return s + (rb | ag);
}

// One disc's pixels, premultiplied, as a painter leaves them over a
// transparent surface, cut to the pixels it touches; Left and Top are device
// pixels from the device position of (x1, y1).
struct EllipseSprite {
    // Where a row's pixels that are not transparent lie, and within them the
    // opaque stretch, which is copied rather than blended: a smoothed
    // ellipse's row is an edge to blend, an opaque middle and another edge,
    // and without smoothing the whole row is opaque. Ends are one past.
    struct Run {
        int First = 0;
        int OpaqueFirst = 0;
        int OpaqueEnd = 0;
        int End = 0;
    };
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    std::vector<Run> Rows;
};

} // namespace

struct TParticlePainter::Sprites {
    // Sprites by key in an open-addressed table: a frame looks one up for
    // every particle, so the lookup has to cost next to nothing (the whole
    // busiest frame is 84 us at ratio 1; see over() above).
    std::vector<EllipseSprite> Sprites;
    std::vector<std::pair<std::uint64_t, int>> Slots =
        std::vector<std::pair<std::uint64_t, int>>(1024, {0, -1});

    const EllipseSprite& Get(int width, int height, QRgb colour, int scale)
    {
        const std::uint64_t key = (std::uint64_t(std::uint32_t(width) & 0xFFFF) << 48) |
                                  (std::uint64_t(std::uint32_t(height) & 0xFFFF) << 32) |
                                  (std::uint64_t(scale & 0xFF) << 24) | (colour & 0xFFFFFFu);
        const std::size_t mask = Slots.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            const auto& [slotKey, index] = Slots[i];
            if (index >= 0 && slotKey == key)
                return Sprites[std::size_t(index)];
            if (index < 0)
                return add(key, width, height, colour, scale);
        }
    }

private:
    static std::size_t hash(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15u) >> 40; }

    // Kept out of the lookup, which it would otherwise weigh down.
    [[gnu::noinline]] const EllipseSprite& add(std::uint64_t key, int width, int height,
                                               QRgb colour, int scale)
    {
        if ((Sprites.size() + 1) * 2 > Slots.size()) {
            std::vector<std::pair<std::uint64_t, int>> old(Slots.size() * 2, {0, -1});
            old.swap(Slots);
            for (const auto& [oldKey, index] : old)
                if (index >= 0)
                    place(oldKey, index);
        }
        Sprites.push_back(draw(width, height, colour, scale));
        place(key, int(Sprites.size()) - 1);
        return Sprites.back();
    }

    void place(std::uint64_t key, int index)
    {
        const std::size_t mask = Slots.size() - 1;
        std::size_t i = hash(key) & mask;
        while (Slots[i].second >= 0)
            i = (i + 1) & mask;
        Slots[i] = {key, index};
    }

    static EllipseSprite draw(int width, int height, QRgb colour, int scale)
    {
        // A margin round the rectangle, for whatever a degenerate one covers.
        constexpr int Margin = 4;
        QImage image(QSize(std::abs(width) + 2 * Margin, std::abs(height) + 2 * Margin) * scale,
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.translate(Margin, Margin);
            paintEllipse(p, scale > 1, 0, 0, width, height, colour);
        }
        QRect used;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] != 0)
                    used |= QRect(x, y, 1, 1);
        }
        EllipseSprite sprite;
        if (used.isEmpty())
            return sprite;
        sprite.Left = used.left() - Margin * scale;
        sprite.Top = used.top() - Margin * scale;
        sprite.Width = used.width();
        sprite.Height = used.height();
        sprite.Pixels.reserve(std::size_t(used.width()) * std::size_t(used.height()));
        for (int y = used.top(); y <= used.bottom(); ++y) {
            const auto* line =
                reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)) + used.left();
            sprite.Pixels.insert(sprite.Pixels.end(), line, line + used.width());
            EllipseSprite::Run run;
            run.First = used.width();
            for (int x = 0; x < used.width(); ++x) {
                if (line[x] == 0)
                    continue;
                run.First = std::min(run.First, x);
                run.End = x + 1;
            }
            // The longest stretch of opaque pixels; a row without one blends.
            run.OpaqueFirst = run.OpaqueEnd = run.End;
            for (int x = run.First; x < run.End;) {
                if (line[x] < 0xFF000000u) {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x < run.End && line[x] >= 0xFF000000u)
                    ++x;
                if (x - first > run.OpaqueEnd - run.OpaqueFirst) {
                    run.OpaqueFirst = first;
                    run.OpaqueEnd = x;
                }
            }
            sprite.Rows.push_back(run);
        }
        return sprite;
    }
};

TParticlePainter::TParticlePainter() : m_sprites(std::make_unique<Sprites>()) {}

TParticlePainter::~TParticlePainter() = default;

QRect TParticlePainter::Paint(QImage& image, QRgb background, std::span<const TDisc> discs)
{
    if (image.isNull())
        return {};
    const qreal ratio = image.devicePixelRatio();
    const int scale = qRound(ratio);
    const QImage::Format format = image.format();
    const QRect logical(QPoint(0, 0), (QSizeF(image.size()) / ratio).toSize());
    if (scale < 1 || scale != ratio ||
        (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32)) {
        // Anything else is drawn the plain way, over every pixel: at a ratio
        // such as 1.1 the last column is part of no whole logical pixel.
        image.fill(QColor::fromRgb(background));
        QPainter p(&image);
        art::ScaleExactly(p);
        for (const TDisc& d : discs)
            paintEllipse(p, ratio > 1.0, d.X1, d.Y1, d.X2, d.Y2, d.Colour);
        m_last = {};
        return logical;
    }

    const QRect clip = image.rect();
    const int Tile = LogicalTile * scale;
    // Device pixels that changed, one rectangle round them all: each
    // rectangle repainted costs the window system a wakeup and a transfer of
    // its own, which weighs more than the unchanged pixels one takes along.
    // Kept as plain edges: a frame marks every particle it draws.
    int changedLeft = INT_MAX, changedTop = INT_MAX, changedRight = INT_MIN,
        changedBottom = INT_MIN;
    const auto mark = [&](int left, int top, int right, int bottom) {
        changedLeft = std::min(changedLeft, left);
        changedTop = std::min(changedTop, top);
        changedRight = std::max(changedRight, right);
        changedBottom = std::max(changedBottom, bottom);
    };
    // Read before bits(), which changes it.
    const qint64 keyBefore = image.cacheKey();
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;

    // The fill writes only the runs that hold another colour, and notes
    // where they were.
    const std::uint32_t fill = background | 0xFF000000u;
    const QRect filled = clip;
    const bool onlyLastDrawn = m_last.Key != 0 && m_last.Key == keyBefore &&
                               m_last.Filled == filled && m_last.Fill == fill;
    if (onlyLastDrawn) {
        for (const DeviceBox& drawn : m_last.Drawn) {
            const int x0 = std::max(drawn.Left, filled.left());
            const int y0 = std::max(drawn.Top, filled.top());
            const int x1 = std::min(drawn.Right, filled.right());
            const int y1 = std::min(drawn.Bottom, filled.bottom());
            if (x0 > x1 || y0 > y1)
                continue;
            for (int y = y0; y <= y1; ++y)
                std::fill_n(bits + y * stride + x0, x1 - x0 + 1, fill);
            mark(x0, y0, x1, y1);
        }
    } else if (!filled.isEmpty()) {
        const std::vector<std::uint32_t> fillRow(std::size_t(filled.width()), fill);
        const int lastColumn = filled.right() / Tile;
        for (int y = filled.top(); y <= filled.bottom(); ++y) {
            std::uint32_t* line = bits + y * stride;
            if (std::memcmp(line, fillRow.data(), fillRow.size() * 4) == 0)
                continue;
            for (int c = 0; c <= lastColumn; ++c) {
                const int x0 = c * Tile;
                const int x1 = std::min(x0 + Tile - 1, filled.right());
                if (!differs(line + x0, fill, x1 - x0 + 1))
                    continue;
                std::memcpy(line + x0, fillRow.data(), std::size_t(x1 - x0 + 1) * 4);
                mark(x0, y, x1, y);
            }
        }
    }

    m_last.Drawn.clear();
    for (const TDisc& d : discs) {
        const EllipseSprite& sprite = m_sprites->Get(d.X2 - d.X1, d.Y2 - d.Y1, d.Colour, scale);
        if (sprite.Pixels.empty())
            continue;
        const int left = d.X1 * scale + sprite.Left;
        const int top = d.Y1 * scale + sprite.Top;
        const int x0 = std::max(left, clip.left());
        const int y0 = std::max(top, clip.top());
        const int x1 = std::min(left + sprite.Width - 1, clip.right());
        const int y1 = std::min(top + sprite.Height - 1, clip.bottom());
        if (x0 > x1 || y0 > y1)
            continue;
        for (int y = y0; y <= y1; ++y) {
            const EllipseSprite::Run& run = sprite.Rows[std::size_t(y - top)];
            // Sprite columns, cut to the image.
            const int first = std::max(run.First, x0 - left);
            const int end = std::min(run.End, x1 + 1 - left);
            if (first >= end)
                continue;
            const std::uint32_t* source =
                sprite.Pixels.data() + std::size_t(y - top) * std::size_t(sprite.Width);
            std::uint32_t* line = bits + y * stride + left;
            const auto blend = [&](int from, int to) {
                for (int x = from; x < to; ++x)
                    if (const std::uint32_t s = source[x]; s != 0)
                        line[x] = s >= 0xFF000000u ? s : over(s, line[x]);
            };
            const int opaqueFirst = std::clamp(run.OpaqueFirst, first, end);
            const int opaqueEnd = std::clamp(run.OpaqueEnd, opaqueFirst, end);
            blend(first, opaqueFirst);
            for (int x = opaqueFirst; x < opaqueEnd; ++x)
                line[x] = source[x];
            blend(opaqueEnd, end);
        }
        mark(x0, y0, x1, y1);
        m_last.Drawn.push_back({x0, y0, x1, y1});
    }
    m_last.Key = image.cacheKey();
    m_last.Filled = filled;
    m_last.Fill = fill;

    if (changedLeft > changedRight)
        return {};
    // In logical pixels, widened to whole ones at a higher density.
    return QRect(QPoint(changedLeft / scale, changedTop / scale),
                 QPoint(changedRight / scale, changedBottom / scale));
}
