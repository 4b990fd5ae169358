// SPDX-License-Identifier: MIT
// Structural checks of the generated rules picture and About emblem: sizes,
// opacity, the emblem's five colours, and nothing but background where the
// window cuts the rules picture off.
#include "Pixels.h"

#include <QImage>
#include <QSet>
#include <QtTest>

namespace
{

constexpr QRgb Yellow = palette::Yellow.Argb();
const QSet<QRgb> EmblemColours{Green, Yellow, palette::Red.Argb(), palette::Black.Argb(),
                               palette::White.Argb()};

QImage load(const QString& name)
{
    return QImage(QStringLiteral(PASYANS_ART_DIR "/") + name);
}

// Pixels of `image` inside `area` (in 1x coordinates, scaled by `scale`)
// that satisfy `test`, as a share of all pixels there.
template <typename Test> double share(const QImage& image, QRect area, int scale, Test test)
{
    const QRect r(area.topLeft() * scale, area.size() * scale);
    qint64 hits = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            hits += test(image.pixel(x, y) | 0xff000000u) ? 1 : 0;
    return double(hits) / (qint64(r.width()) * r.height());
}

} // namespace

class TestRulesArt : public QObject
{
    Q_OBJECT

private slots:
    void opaqueAtSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("rules") << "rules.png" << QSize(610, 505);
        QTest::newRow("rules 2x") << "rules@2x.png" << QSize(1220, 1010);
        QTest::newRow("emblem") << "emblem.png" << QSize(114, 114);
        QTest::newRow("emblem 2x") << "emblem@2x.png" << QSize(228, 228);
    }
    void opaqueAtSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image = load(name);
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), size);
        QVERIFY(!image.hasAlphaChannel());
    }

    // The 1x emblem holds the five colours and nothing else; the 2x one may
    // blend along its edges but keeps the same look.
    void emblemPalette_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("minShare");
        QTest::newRow("1x") << "emblem.png" << 1 << 1.0;
        QTest::newRow("2x") << "emblem@2x.png" << 2 << 0.85;
    }
    void emblemPalette()
    {
        QFETCH(QString, name);
        QFETCH(int, scale);
        QFETCH(double, minShare);
        const QImage image = load(name).convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (EmblemColours.contains(image.pixel(x, y)))
                    seen.insert(image.pixel(x, y));
        QCOMPARE(seen, EmblemColours);
        const auto inPalette = [](QRgb c) { return EmblemColours.contains(c); };
        QVERIFY(share(image, QRect(0, 0, 114, 114), scale, inPalette) >= minShare);

        // Yellow border, green, the yellow frame, green again, then the portraits.
        const auto at = [&](int x, int y) { return image.pixel(x * scale, y * scale); };
        for (auto [x, colour] : {std::pair{0, Yellow}, {4, Green}, {8, Yellow}, {10, Green}}) {
            QCOMPARE(at(x, 57), colour);
            QCOMPARE(at(113 - x, 57), colour);
            QCOMPARE(at(57, x), colour);
            QCOMPARE(at(57, 113 - x), colour);
        }
    }

    // The window shows only 602 by 459 of the picture: what it cuts off must
    // be plain background (the top-right portrait may reach over the edge),
    // while the text itself is yellow on green.
    void rulesPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << "rules.png" << 1;
        QTest::newRow("2x") << "rules@2x.png" << 2;
    }
    void rulesPicture()
    {
        QFETCH(QString, name);
        QFETCH(int, scale);
        const QImage image = load(name).convertToFormat(QImage::Format_RGB32);
        const auto green = [](QRgb c) { return c == Green; };
        // Antialiased letters blend yellow into green; count the yellower half.
        const auto ink = [](QRgb c) { return qBlue(c) == 0 && qRed(c) >= 128; };

        QCOMPARE(share(image, QRect(0, 459, 610, 505 - 459), scale, green), 1.0);
        QCOMPARE(share(image, QRect(595, 110, 610 - 595, 459 - 110), scale, green), 1.0);
        // Green everywhere but on the letters and the ornaments.
        QVERIFY(share(image, QRect(0, 0, 610, 505), scale, green) > 0.7);
        const QRect text(30, 110, 540, 330);
        const double inked = share(image, text, scale, ink);
        QVERIFY2(inked > 0.03 && inked < 0.3, qPrintable(QString::number(inked)));
        QVERIFY(share(image, text, scale, [](QRgb c) { return c == Yellow; }) > 0.005);
        QCOMPARE(share(image, text, scale, [](QRgb c) { return qBlue(c) == 0; }), 1.0);
    }

    // The 2x pictures are drawn anew, not enlarged: many 2 by 2 blocks of
    // their edges are not of one colour.
    void doubleSizeDrawnAnew_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("rules") << "rules@2x.png";
        QTest::newRow("emblem") << "emblem@2x.png";
    }
    void doubleSizeDrawnAnew()
    {
        QFETCH(QString, name);
        const QImage image = load(name).convertToFormat(QImage::Format_RGB32);
        int mixed = 0;
        for (int y = 0; y + 1 < image.height(); y += 2)
            for (int x = 0; x + 1 < image.width(); x += 2) {
                const QRgb c = image.pixel(x, y);
                mixed += image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                         image.pixel(x + 1, y + 1) != c;
            }
        QVERIFY(mixed > 500);
    }
};

QTEST_GUILESS_MAIN(TestRulesArt)
#include "tst_rulesart.moc"
