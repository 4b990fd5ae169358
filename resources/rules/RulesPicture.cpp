// SPDX-License-Identifier: MIT
#include "Pictures.h"
#include "Portrait.h"
#include "resources/Drawn.h"
#include "resources/QtPalette.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QtMath>
#include <limits>
#include <vector>

namespace
{

constexpr QSize PictureSize{610, 505};
// The window shows only the top-left 602 by 459 of the picture; everything
// is laid out inside that, with the frame 10 pixels in from its edges.
constexpr QRectF Frame{10, 10, 582, 439};
constexpr QSizeF PortraitSize{74, 92};
constexpr qreal TextLeft = 30;
constexpr qreal TextRight = 572;
constexpr qreal BodyTop = 110;    // below the portraits
constexpr qreal BodyBottom = 434; // above the inner line of the frame
constexpr qreal Indent = 30;

const QString Serif = QStringLiteral("Liberation Serif");

const QChar Nbsp(0x00A0);

// In the paragraphs '_' is a non-breaking space (it keeps "4 на 4" together
// and a dash off the start of a line) and '|' a place where a word may be
// hyphenated: without hyphens the long Russian words leave wide gaps in
// justified lines this short.
const QString Title = QString::fromUtf8("Пасьянс \"Брезальный торвиль\"");
const QString Heading = QString::fromUtf8("Правила игры:");
const char* const RulesText =
    "В пась|янсе участ|вуют шест|надцать карт: тузы, короли, дамы и валеты всех "
    "четы|рёх мас|тей. Их нужно разло|жить квадра|том 4_на_4 так, чтобы ни в одном "
    "ряду_— ни по гори|зон|тали, ни по верти|кали_— не оказа|лось двух карт одной "
    "масти или двух карт одного досто|инства.";
const char* const HowToText =
    "Карты перено|сятся только с левого поля на правое. Чтобы перене|сти карту, "
    "щёлк|ните по ней мышью, а затем щёлк|ните по тому месту, куда её надо поло|жить. "
    "Карты, лежа|щие на правом поле, пере|дви|гать уже нельзя, но один послед|ний ход "
    "можно отме|нить. Пасьянс сошёлся, когда все карты разло|жены по пра|вилам.";
const QString Site = QString::fromUtf8("Сайт игры: https://pasyans.example.org");

QFont serif(qreal pixelSize, bool bold = false, bool italic = false)
{
    QFont font(Serif);
    font.setPixelSize(qRound(pixelSize)); // pixels, not points: no DPI in the layout
    font.setBold(bold);
    font.setItalic(italic);
    // Unhinted advances scale exactly, so the 2x picture breaks its lines
    // where the 1x one does.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

struct Line {
    QStringList words;
    bool last = false;
    qreal indent = 0;
};

// A piece of a paragraph: a word, or the part of one up to a hyphenation point.
struct Piece {
    QString text;
    bool hyphenAfter; // the word goes on in the next piece
};

std::vector<Piece> pieces(const char* text)
{
    std::vector<Piece> result;
    const QString all = QString::fromUtf8(text).replace(QLatin1Char('_'), Nbsp);
    for (const QString& word : all.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(QLatin1Char('|'));
        for (qsizetype i = 0; i < parts.size(); ++i)
            result.push_back({parts[i], i + 1 < parts.size()});
    }
    return result;
}

// The line made of pieces [begin, end), with a hyphen if it splits a word.
Line makeLine(const std::vector<Piece>& all, size_t begin, size_t end)
{
    Line line{{}, end == all.size(), begin == 0 ? Indent : 0};
    bool joined = false;
    for (size_t i = begin; i < end; ++i) {
        if (joined)
            line.words.last() += all[i].text;
        else
            line.words << all[i].text;
        joined = all[i].hyphenAfter;
    }
    if (joined)
        line.words.last() += QLatin1Char('-');
    return line;
}

// Breaks a paragraph where the justified lines come out most even: a line
// costs the square of how far each of its spaces must stretch or shrink, a
// hyphen costs a little more, and the last line is free as long as it fits.
std::vector<Line> wrap(const char* text, const QFont& font, qreal width)
{
    const QFontMetricsF fm(font);
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    const std::vector<Piece> all = pieces(text);
    const size_t n = all.size();

    // best[i]: least cost of setting pieces i..n-1; next[i]: where its first line ends.
    std::vector<qreal> best(n + 1, 0);
    std::vector<size_t> next(n + 1, n);
    for (size_t i = n; i-- > 0;) {
        best[i] = std::numeric_limits<qreal>::infinity();
        for (size_t j = i + 1; j <= n; ++j) {
            const Line line = makeLine(all, i, j);
            qreal used = line.indent + space * (line.words.size() - 1);
            for (const QString& w : line.words)
                used += fm.horizontalAdvance(w);
            const qsizetype gaps = std::max<qsizetype>(1, line.words.size() - 1);
            const qreal stretch = (width - used) / gaps;
            // Spaces may shrink by a sixth of their width, never more.
            if (stretch < -space / 6) {
                if (j == i + 1) { // an overlong word stands alone
                    best[i] = best[j];
                    next[i] = j;
                }
                break;
            }
            if (line.last && stretch < 0)
                break;
            qreal cost = line.last ? 0 : stretch * stretch;
            if (!line.last && all[j - 1].hyphenAfter)
                cost += space * space;
            if (cost + best[j] < best[i]) {
                best[i] = cost + best[j];
                next[i] = j;
            }
        }
    }
    std::vector<Line> lines;
    for (size_t i = 0; i < n; i = next[i])
        lines.push_back(makeLine(all, i, next[i]));
    return lines;
}

// Justified, with the last line of the paragraph left ragged.
void drawParagraph(QPainter& p, const std::vector<Line>& lines, const QFont& font, qreal baseline,
                   qreal lineHeight)
{
    const QFontMetricsF fm(font);
    p.setFont(font);
    for (const Line& line : lines) {
        qreal words = 0;
        for (const QString& w : line.words)
            words += fm.horizontalAdvance(w);
        const qreal width = TextRight - TextLeft - line.indent;
        const qreal natural = fm.horizontalAdvance(QLatin1Char(' '));
        const qreal gap = (line.last || line.words.size() < 2)
                              ? natural
                              : (width - words) / (line.words.size() - 1);
        qreal x = TextLeft + line.indent;
        for (const QString& w : line.words) {
            p.drawText(QPointF(x, baseline), w);
            x += fm.horizontalAdvance(w) + gap;
        }
        baseline += lineHeight;
    }
}

void drawCentred(QPainter& p, const QString& text, const QFont& font, qreal centre, qreal baseline)
{
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.drawText(QPointF(centre - fm.horizontalAdvance(text) / 2, baseline), text);
}

QString separator(const QFont& font, qreal width)
{
    const QFontMetricsF fm(font);
    QString side;
    while (fm.horizontalAdvance(side + QStringLiteral("~ <~> ~") + side) < width)
        side += QLatin1Char('~');
    return side + QStringLiteral(" <~> ") + side;
}

void drawFrame(QPainter& p)
{
    const QRectF outer = Frame;
    const QRectF inner = Frame.adjusted(4, 4, -4, -4);
    for (auto [r, w] : {std::pair{outer, 2.0}, std::pair{inner, 1.0}}) {
        p.fillRect(QRectF(r.left(), r.top(), r.width(), w), ToQColor(palette::Yellow));
        p.fillRect(QRectF(r.left(), r.bottom() - w, r.width(), w), ToQColor(palette::Yellow));
        p.fillRect(QRectF(r.left(), r.top(), w, r.height()), ToQColor(palette::Yellow));
        p.fillRect(QRectF(r.right() - w, r.top(), w, r.height()), ToQColor(palette::Yellow));
    }
    // A diamond on each of the bottom corners, where no portrait sits.
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(palette::Yellow));
    for (qreal x : {outer.left() + 1, outer.right() - 1}) {
        const QPointF c(x, outer.bottom() - 1);
        p.drawPolygon(QPolygonF(
            {c + QPointF(0, -6), c + QPointF(4, 0), c + QPointF(0, 6), c + QPointF(-4, 0)}));
    }
}

void drawFramedPortrait(QPainter& p, const QPointF& at, const Portrait& who)
{
    const QRectF box(at, PortraitSize);
    p.fillRect(box, ToQColor(palette::Yellow));
    p.fillRect(box.adjusted(2, 2, -2, -2), ToQColor(palette::Black));
    DrawPortrait(p, box.adjusted(3, 3, -3, -3), who, 0.9);
}

} // namespace

bool EnsureFonts()
{
    const auto known = [] {
        return QFontDatabase::families().contains(Serif) &&
               QFontInfo(QFont(Serif)).family() == Serif;
    };
    if (known())
        return true;
    for (const char* dir :
         {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"}) {
        for (const QString& file :
             QDir(QString::fromLatin1(dir)).entryList({QStringLiteral("LiberationSerif-*.ttf")}))
            QFontDatabase::addApplicationFont(QString::fromLatin1(dir) + QLatin1Char('/') + file);
    }
    return known();
}

QImage PaintRules(qreal ratio)
{
    QImage image(qCeil(PictureSize.width() * ratio - 1e-6),
                 qCeil(PictureSize.height() * ratio - 1e-6), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ToQColor(palette::Green));

    QPainter p(&image);
    art::ScaleExactly(p);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    drawFrame(p);
    drawFramedPortrait(p, Frame.topLeft(), {Figure::King, palette::Red, palette::Yellow, false});
    drawFramedPortrait(p, QPointF(Frame.right() - PortraitSize.width(), Frame.top()),
                       {Figure::Queen, palette::Red, palette::Yellow, true});

    p.setPen(ToQColor(palette::Yellow));
    const qreal centre = Frame.center().x();
    drawCentred(p, Title, serif(26, true), centre, 48);
    drawCentred(p, Heading, serif(22, true, true), centre, 86);

    // The largest body size at which everything fits; the space left over
    // is shared out between the blocks.
    const qreal width = TextRight - TextLeft;
    for (qreal size = 20; size >= 12; size -= 1) {
        const QFont body = serif(size);
        const QFontMetricsF fm(body);
        const qreal lineHeight = fm.lineSpacing() * 1.08;
        const auto rules = wrap(RulesText, body, width);
        const auto howTo = wrap(HowToText, body, width);
        const qreal lines = rules.size() + howTo.size() + 2;
        const qreal slack = (BodyBottom - BodyTop) - lines * lineHeight;
        if (slack < 3 * 6 && size > 12)
            continue;
        const qreal gap = std::min(slack / 3, lineHeight * 0.6);
        qreal y = BodyTop + (slack - 3 * gap) / 2 + fm.ascent();
        drawParagraph(p, rules, body, y, lineHeight);
        y += rules.size() * lineHeight + gap;
        drawCentred(p, separator(body, width * 0.55), body, centre, y);
        y += lineHeight + gap;
        drawParagraph(p, howTo, body, y, lineHeight);
        y += howTo.size() * lineHeight + gap;
        drawCentred(p, Site, serif(size, false, true), centre, y);
        break;
    }
    p.end();
    return image;
}
