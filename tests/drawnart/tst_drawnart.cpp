// SPDX-License-Identifier: MIT
// The pictures' drawing code, as the game runs it: at ratios 1 and 2 it
// gives exactly the pixels written at build time, and at any other ratio
// cards whose lines are whole device pixels, the same on every card, where
// resampling the pictures of ratio 2 gives blends and uneven lines; and the
// game asks for each picture by name and ratio, each drawn once.
#include "Pixels.h"
#include "core/CardModel.h"
#include "resources/Pictures.h"
#include "resources/cards/cards.h"
#include "resources/cards/icon.h"
#include "resources/rules/Pictures.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <cstdint>
#include <cstring>

namespace
{

constexpr QRgb White = palette::White.Argb();
constexpr QRgb Black = palette::Black.Argb();

QString artFile(const QString& name)
{
    return QStringLiteral(PASYANS_ART_DIR "/") + name;
}

// A picture as the screen shows it: its pixels, with no ratio of its own.
QImage pixels(QImage image, QImage::Format format = QImage::Format_RGB32)
{
    image.setDevicePixelRatio(1);
    return image.convertToFormat(format);
}

// Card code's picture cut from a sheet at ratio, as the card strip cuts it.
QImage fromSheet(const QImage& sheet, int code, QSize card)
{
    return sheet.copy((code % art::SheetColumns) * card.width(),
                      (code / art::SheetColumns) * card.height(), card.width(), card.height());
}

bool isBasic(QRgb colour)
{
    for (const Colour c : palette::All)
        if (c.Argb() == (colour | 0xFF000000u))
            return true;
    return false;
}

// A run of one colour from (x, y) stepping by (dx, dy): its length.
int run(const QImage& card, int x, int y, int dx, int dy, QRgb colour)
{
    int n = 0;
    while (card.valid(x, y) && card.pixel(x, y) == colour) {
        x += dx;
        y += dy;
        ++n;
    }
    return n;
}

// What keeps a card at a ratio from being sharp: a pixel that is not one of
// the basic colours (a blend), or a line of another width than the card's
// outline should have. Each line is measured where it crosses the card's
// middle row and column: the outline at the four edges, and on a court card
// the frame inside it, beyond the white margin.
QStringList sharpnessFaults(const QImage& card, int code, int line)
{
    QStringList faults;
    for (int y = 0; y < card.height() && faults.isEmpty(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if (!isBasic(card.pixel(x, y))) {
                faults << QStringLiteral("a blended pixel at %1,%2").arg(x).arg(y);
                break;
            }
    const int w = card.width(), h = card.height();
    const struct {
        const char* edge;
        int x, y, dx, dy;
    } edges[] = {
        {"left", 0, h / 2, 1, 0},
        {"right", w - 1, h / 2, -1, 0},
        {"top", w / 2, 0, 0, 1},
        {"bottom", w / 2, h - 1, 0, -1},
    };
    for (const auto& e : edges) {
        const int outline = run(card, e.x, e.y, e.dx, e.dy, Black);
        if (outline != line)
            faults << QStringLiteral("the %1 outline is %2 pixels wide").arg(e.edge).arg(outline);
        if (code == EmptySlot || code % 4 == Ace)
            continue;
        const int margin = run(card, e.x + e.dx * outline, e.y + e.dy * outline, e.dx, e.dy, White);
        const int frame = run(card, e.x + e.dx * (outline + margin),
                              e.y + e.dy * (outline + margin), e.dx, e.dy, Black);
        if (frame != line)
            faults
                << QStringLiteral("the %1 of the frame is %2 pixels wide").arg(e.edge).arg(frame);
    }
    return faults;
}

} // namespace

class TestDrawnArt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(EnsureFonts(), "the Liberation Serif font is not installed"); }

    // One drawing code: the library's pictures at 1 and 2 are the build's.
    void sameAsTheBuildsPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QImage>("drawn");
        QTest::newRow("cards") << "cards.png" << art::DrawSheet(1);
        QTest::newRow("cards@2x") << "cards@2x.png" << art::DrawSheet(2);
        QTest::newRow("rules") << "rules.png" << PaintRules(1);
        QTest::newRow("rules@2x") << "rules@2x.png" << PaintRules(2);
        QTest::newRow("emblem") << "emblem.png" << PaintEmblem(1);
        QTest::newRow("emblem@2x") << "emblem@2x.png" << PaintEmblem(2);
        QTest::newRow("icon") << "mainicon.png" << art::DrawIcon(32);
        for (int size : {16, 48, 64, 128, 256})
            QTest::addRow("icon %d", size)
                << QStringLiteral("mainicon-%1.png").arg(size) << art::DrawIcon(size);
    }
    void sameAsTheBuildsPictures()
    {
        QFETCH(QString, file);
        QFETCH(QImage, drawn);
        const QImage built(artFile(file));
        QVERIFY2(!built.isNull(), qPrintable(file));
        QCOMPARE(pixels(drawn, QImage::Format_ARGB32), pixels(built, QImage::Format_ARGB32));
    }

    // The card sheets the game maps from its program file, byte for byte.
    void sameBytesAsTheBuiltInSheets_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("ratio");
        QTest::newRow("cards") << "cards.png.pixels" << 1;
        QTest::newRow("cards@2x") << "cards@2x.png.pixels" << 2;
    }
    void sameBytesAsTheBuiltInSheets()
    {
        QFETCH(QString, file);
        QFETCH(int, ratio);
        QFile built(artFile(file));
        QVERIFY(built.open(QIODevice::ReadOnly));
        const QByteArray bytes = built.readAll();
        const QImage drawn = pixels(art::DrawSheet(ratio));
        std::uint32_t header[4];
        QVERIFY(bytes.size() >= qsizetype(sizeof header));
        std::memcpy(header, bytes.constData(), sizeof header);
        QCOMPARE(int(header[0]), drawn.width());
        QCOMPARE(int(header[1]), drawn.height());
        QCOMPARE(qsizetype(header[2]), drawn.bytesPerLine());
        QCOMPARE(QImage::Format(header[3]), QImage::Format_RGB32);
        QCOMPARE(bytes.mid(sizeof header),
                 QByteArray(reinterpret_cast<const char*>(drawn.constBits()), drawn.sizeInBytes()));
    }

    // Every card fits every cell, and the sheet holds them four to a row.
    void sizes_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("card");
        QTest::newRow("1") << qreal(1) << QSize(71, 96);
        QTest::newRow("1.25") << qreal(1.25) << QSize(88, 120);
        QTest::newRow("1.5") << qreal(1.5) << QSize(106, 144);
        QTest::newRow("1.75") << qreal(1.75) << QSize(124, 168);
        QTest::newRow("2") << qreal(2) << QSize(142, 192);
        QTest::newRow("2.5") << qreal(2.5) << QSize(177, 240);
        QTest::newRow("3") << qreal(3) << QSize(213, 288);
    }
    void sizes()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, card);
        QCOMPARE(art::CardPixels(ratio), card);
        const QImage one = art::DrawCard(Queen + 4 * Hearts, ratio);
        QCOMPARE(one.size(), card);
        QCOMPARE(one.devicePixelRatio(), ratio);
        const QImage sheet = art::DrawSheet(ratio);
        QCOMPARE(sheet.size(),
                 QSize(card.width() * art::SheetColumns, card.height() * art::SheetRows));
        QCOMPARE(sheet.devicePixelRatio(), ratio);
        for (int code = 0; code <= EmptySlot; ++code)
            QCOMPARE(fromSheet(pixels(sheet), code, card), pixels(art::DrawCard(code, ratio)));
    }

    // At a ratio no picture was drawn for, every card is in the basic
    // colours alone, its outline and frame as many whole pixels wide as
    // on every other card.
    void sharpAtEveryRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("line");
        QTest::newRow("1.25") << qreal(1.25) << 1;
        QTest::newRow("1.5") << qreal(1.5) << 2;
        QTest::newRow("1.75") << qreal(1.75) << 2;
        QTest::newRow("2.5") << qreal(2.5) << 3;
    }
    void sharpAtEveryRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, line);
        for (int code = 0; code <= EmptySlot; ++code) {
            const QImage card = pixels(art::DrawCard(code, ratio));
            const QStringList faults = sharpnessFaults(card, code, line);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QStringLiteral("card %1: %2").arg(code).arg(faults.join(", "))));
        }
    }

    // The measure catches what the game showed before: the pictures of
    // ratio 2 resampled to 1.5, nearest pixel or smoothed, fail it on every
    // card.
    void resampledPicturesAreNotSharp_data()
    {
        QTest::addColumn<Qt::TransformationMode>("mode");
        QTest::newRow("nearest") << Qt::FastTransformation;
        QTest::newRow("smoothed") << Qt::SmoothTransformation;
    }
    void resampledPicturesAreNotSharp()
    {
        QFETCH(Qt::TransformationMode, mode);
        const QImage sheet = pixels(QImage(artFile(QStringLiteral("cards@2x.png"))));
        const QSize size = art::CardPixels(1.5);
        for (int code = 0; code < EmptySlot; ++code) {
            const QImage resampled = fromSheet(sheet, code, art::CardPixels(2))
                                         .scaled(size, Qt::IgnoreAspectRatio, mode);
            QVERIFY2(!sharpnessFaults(resampled, code, 2).isEmpty(),
                     qPrintable(QString::number(code)));
        }
    }

    // Court cards read the same either way up at every ratio, so the turned
    // half meets its frame.
    void courtCardsArePointSymmetric_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.25, 1.5, 1.75, 2.5})
            QTest::addRow("%g", ratio) << ratio;
    }
    void courtCardsArePointSymmetric()
    {
        QFETCH(qreal, ratio);
        for (int code = 0; code < EmptySlot; ++code) {
            if (code % 4 == Ace)
                continue;
            const QImage card = pixels(art::DrawCard(code, ratio));
            QCOMPARE(card.mirrored(true, true), card);
        }
    }

    // The board: each picture from the device pixel its cell's place falls
    // on, later cells over earlier ones, green where no picture lies.
    void board()
    {
        const qreal ratio = 1.5;
        const QSize card = art::CardPixels(ratio);
        const art::BoardCell cells[] = {
            {QPoint(15, 19 + 15), Ace + 4 * Clubs},
            {QPoint(50, 19 + 15), King + 4 * Clubs},
            {QPoint(15, 219), EmptySlot, true},
            {QPoint(50, 219), Blank},
        };
        const QImage board = art::DrawBoard(cells, QRect(0, 19, 602, 459), ratio);
        QCOMPARE(board.size(), QSize(903, 717 - 29));
        // The places are the window's: 15 and 19 + 15 fall on the device
        // pixels 23 and 51, and the client's top, 19, on 29.
        QCOMPARE(board.copy(QRect(QPoint(23, 51 - 29), QSize(75 - 23, card.height()))),
                 pixels(art::DrawCard(Ace + 4 * Clubs, ratio)).copy(0, 0, 75 - 23, card.height()));
        QCOMPARE(board.copy(QRect(QPoint(75, 51 - 29), card)),
                 pixels(art::DrawCard(King + 4 * Clubs, ratio)));
        QCOMPARE(board.copy(QRect(QPoint(23, qRound(219 * 1.5) - 29), card)),
                 Inverted(pixels(art::DrawCard(EmptySlot, ratio))));
        QCOMPARE(board.pixel(75 + card.width() + 1, 51 - 29), Green);
        QCOMPARE(board.pixel(23 + card.width() + 5, qRound(219 * 1.5) - 29 + 10), Green);
    }

    // The game asks for a picture by name and screen ratio: the build's own
    // pixels where it drew them, a drawing for the screen elsewhere, each
    // the same logical size, and drawn once however often it is asked for.
    void picturesByNameAndRatio_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("builtIn");
        const std::pair<const char*, art::Art> arts[] = {
            {"cards", art::Art::Cards}, {"rules", art::Art::Rules}, {"emblem", art::Art::Emblem}};
        for (const auto& [name, which] : arts) {
            const bool pixels = which == art::Art::Cards;
            for (const qreal ratio : {1.0, 2.0, 1.5, 3.0})
                QTest::addRow("%s at %g", name, ratio)
                    << int(which) << ratio << (pixels && (ratio == 1.0 || ratio == 2.0));
        }
    }
    void picturesByNameAndRatio()
    {
        QFETCH(int, art);
        QFETCH(qreal, ratio);
        QFETCH(bool, builtIn);
        const auto which = static_cast<art::Art>(art);
        const art::Drawing drawing = art::Picture(which, ratio);
        QVERIFY(!drawing.Pixels.isNull());
        QCOMPARE(drawing.Ratio, ratio);
        QCOMPARE(art::IsBuiltIn(drawing.Pixels), builtIn);
        if (which != art::Art::Cards)
            QCOMPARE(drawing.Pixels.format(), QImage::Format_RGB32);
        // Each card is rounded down to whole pixels at the ratio, so the
        // sheet may fall a few logical pixels short.
        const QSizeF logical = art::Picture(which, 1).Pixels.size();
        const QSizeF shown = drawing.Image().deviceIndependentSize();
        QVERIFY2(qAbs(shown.width() - logical.width()) < 2 &&
                     qAbs(shown.height() - logical.height()) < 2,
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        QCOMPARE(art::Picture(which, ratio).Pixels.constBits(), drawing.Pixels.constBits());
    }
};

QTEST_MAIN(TestDrawnArt)
#include "tst_drawnart.moc"
