// SPDX-License-Identifier: MIT
// The generated card sheet and icon: sizes, colours, corners and symmetry
// that the board and the window rely on.
#include "Pixels.h"
#include "core/CardModel.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace
{

constexpr int W = layout::CardWidth;
constexpr int H = layout::CardHeight;
constexpr QRgb White = palette::White.Argb();
constexpr QRgb Black = palette::Black.Argb();

const QSet<QRgb>& basicColours()
{
    static const QSet<QRgb> colours = [] {
        QSet<QRgb> all;
        for (const Colour c : palette::All)
            all.insert(c.Argb());
        return all;
    }();
    return colours;
}

QImage load(const char* name)
{
    const QImage image(QStringLiteral(PASYANS_ART_DIR "/") + QLatin1String(name));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Picture n of a sheet at the given scale.
QImage picture(const QImage& sheet, int n, int s)
{
    return sheet.copy((n % 4) * W * s, (n / 4) * H * s, W * s, H * s);
}

} // namespace

class TestArt : public QObject
{
    Q_OBJECT

private slots:
    void sheetSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("scale");
        QTest::newRow("natural") << "cards.png" << 1;
        QTest::newRow("double") << "cards@2x.png" << 2;
    }
    void sheetSize()
    {
        QFETCH(QString, file);
        QFETCH(int, scale);
        const QImage sheet = load(file.toLatin1().constData());
        QVERIFY2(!sheet.isNull(), qPrintable(file));
        QCOMPARE(sheet.size(), QSize(284 * scale, 480 * scale));
        // Places 17 to 19 are unused and left white; all pictures are opaque.
        for (int n = 17; n < 20; ++n) {
            const QImage unused = picture(sheet, n, scale);
            QCOMPARE(unused.pixel(0, 0), White);
            QCOMPARE(unused.pixel(unused.width() / 2, unused.height() / 2), White);
        }
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                QCOMPARE(qAlpha(sheet.pixel(x, y)), 255);
    }

    // Corners cut by two pixels (by four at double size): outside the cut the
    // table colour of the picture, on the cut and along the edges black.
    void cutCorners_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("scale");
        QTest::newRow("natural") << "cards.png" << 1;
        QTest::newRow("double") << "cards@2x.png" << 2;
    }
    void cutCorners()
    {
        QFETCH(QString, file);
        QFETCH(int, scale);
        const QImage sheet = load(file.toLatin1().constData());
        const int s = scale, w = W * s, h = H * s;
        for (int n = 0; n <= EmptySlot; ++n) {
            const QImage card = picture(sheet, n, s);
            const QRgb outside = n == EmptySlot ? Green : White;
            // Each corner, folded onto the top-left by (fx, fy).
            for (const auto& [fx, fy] :
                 {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
                auto at = [&](int x, int y) {
                    return card.pixel(fx ? w - 1 - x : x, fy ? h - 1 - y : y);
                };
                for (int y = 0; y < 2 * s; ++y)
                    for (int x = 0; x + y < 2 * s; ++x)
                        QCOMPARE(at(x, y), outside);
                QCOMPARE(at(s, s), Black);
                QCOMPARE(at(2 * s, 0), Black);
                QCOMPARE(at(0, 2 * s), Black);
                QCOMPARE(at(w / 2, 0), Black);
                QCOMPARE(at(0, h / 2), Black);
            }
        }
    }

    void facesUseBasicColours()
    {
        const QImage sheet = load("cards.png");
        for (int n = 0; n < EmptySlot; ++n) {
            const QImage card = picture(sheet, n, 1);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    QVERIFY2(basicColours().contains(card.pixel(x, y)),
                             qPrintable(QStringLiteral("card %1 at %2,%3").arg(n).arg(x).arg(y)));
        }
    }

    // Kings, Queens and Jacks read the same either way up.
    void courtCardsArePointSymmetric()
    {
        const QImage sheet = load("cards.png");
        for (int n = 0; n < EmptySlot; ++n) {
            if (n % 4 == 0)
                continue;
            const QImage card = picture(sheet, n, 1);
            QCOMPARE(card.mirrored(true, true), card);
        }
    }

    // Green inside the outline, with single black dots on every second row
    // and the rows between them plain.
    void emptySlot()
    {
        const QImage card = picture(load("cards.png"), EmptySlot, 1);
        int dottedRows = 0;
        for (int y = 2; y < H - 2; ++y) {
            int dots = 0;
            for (int x = 2; x < W - 2; ++x) {
                const QRgb c = card.pixel(x, y);
                QVERIFY(c == Green || c == Black);
                if (c == Black) {
                    ++dots;
                    QCOMPARE(card.pixel(x - 1, y), Green);
                    QCOMPARE(card.pixel(x + 1, y), Green);
                    QCOMPARE(card.pixel(x, y - 1), Green);
                    QCOMPARE(card.pixel(x, y + 1), Green);
                }
            }
            QVERIFY(dots < W / 3);
            if (dots > 0)
                ++dottedRows;
        }
        QCOMPARE(dottedRows, (H - 4) / 2);
    }

    void icons_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("32") << "mainicon.png" << 32;
        for (int size : {16, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size)))
                << QStringLiteral("mainicon-%1.png").arg(size) << size;
    }
    void icons()
    {
        QFETCH(QString, file);
        QFETCH(int, size);
        const QImage icon = load(file.toLatin1().constData());
        QCOMPARE(icon.size(), QSize(size, size));
        for (const QPoint p :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(icon.pixel(p)), 0);
        if (size < 32)
            return; // too few pixels for a point to lie clear of every edge
        // Black and red symbols, each in its own quarter (points in 32ths).
        const struct {
            double x, y;
            QRgb colour;
        } inside[] = {
            {8, 11.5, Black},
            {24, 11.5, palette::Red.Argb()},
            {8, 24, palette::Red.Argb()},
            {24, 24.5, Black},
        };
        for (const auto& p : inside) {
            const QRgb c = icon.pixel(int(p.x * size / 32), int(p.y * size / 32));
            QCOMPARE(c, p.colour);
        }
    }

    // At 32 pixels the icon is in the basic colours, fully opaque or fully
    // clear, and the spade's and the heart's eyes show.
    void icon32Colours()
    {
        const QImage icon = load("mainicon.png");
        QSet<QRgb> seen;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb c = icon.pixel(x, y);
                QVERIFY(qAlpha(c) == 0 || qAlpha(c) == 255);
                if (qAlpha(c) == 255) {
                    QVERIFY(basicColours().contains(c));
                    seen.insert(c);
                }
            }
        QVERIFY(seen.contains(palette::Yellow.Argb()));
        QVERIFY(seen.contains(palette::Aqua.Argb()));
    }

    void iconSvgIsWellFormed()
    {
        QFile file(QStringLiteral(PASYANS_ART_DIR "/mainicon.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int shapes = 0;
        QString viewBox;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("svg"))
                viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
            else if (xml.name() != QLatin1String("g"))
                ++shapes;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(viewBox, QStringLiteral("0 0 32 32"));
        QVERIFY(shapes >= 8);
    }
};

QTEST_GUILESS_MAIN(TestArt)
#include "tst_art.moc"
