// SPDX-License-Identifier: MIT
// The window moved to a screen of another ratio draws its pictures again for
// it, and back: two screens side by side, the left of ratio 1 and the right
// of 1.5 (QT_SCREEN_SCALE_FACTORS as a desktop sets it for 150 %).
#include "GameFixture.h"
#include "Pixels.h"
#include "about/Unit2.h"
#include "board/CardStrip.h"
#include "board/FlashSequence.h"
#include "resources/Pictures.h"
#include "resources/cards/cards.h"
#include "resources/rules/Pictures.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <vector>

namespace
{

constexpr qreal Right = 1.5;

QImage pixels(QImage image)
{
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

QScreen* screenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    return nullptr;
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    TForm1& form() { return *game->form; }

    void moveTo(const char* screen)
    {
        form().move(screenNamed(screen)->geometry().topLeft() + QPoint(40, 40));
    }

    // Every cell shows the card drawn at ratio, and the client area is the
    // board the drawing code draws there.
    void showsTheBoardDrawnAt(qreal ratio)
    {
        QCOMPARE(GameBoard()->ImageList1().ScreenRatio(), ratio);
        std::vector<art::BoardCell> cells;
        for (TCard* card : Cells()) {
            cells.push_back({card->pos(), card->Code()});
            if (card->Picture().isNull())
                continue;
            QCOMPARE(card->Picture().devicePixelRatio(), ratio);
            QCOMPARE(pixels(card->Picture()), pixels(art::DrawCard(card->Code(), ratio)));
        }
        const QPixmap shown = form().Client()->grab();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(pixels(shown.toImage()), art::DrawBoard(cells, form().Client()->rect(), ratio));
    }

private slots:
    void initTestCase()
    {
        QuietOffscreenPlatform();
        QVERIFY(screenNamed("LEFT") && screenNamed("RIGHT"));
        QCOMPARE(screenNamed("LEFT")->devicePixelRatio(), 1.0);
        QCOMPARE(screenNamed("RIGHT")->devicePixelRatio(), Right);
        QVERIFY(EnsureFonts());
    }
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void theBoardFollowsTheWindow()
    {
        QCOMPARE(form().screen()->name(), QStringLiteral("LEFT"));
        showsTheBoardDrawnAt(1);
        QVERIFY(art::IsBuiltIn(GameBoard()->ImageList1().Picture(EmptySlot)));

        moveTo("RIGHT");
        QTRY_COMPARE(form().devicePixelRatio(), Right);
        showsTheBoardDrawnAt(Right);

        // A move played there, and the window taken back.
        PressByAccessibility(Cell(0));
        PressByAccessibility(Cell(16));
        QTRY_COMPARE(Cell(16)->Code(), CardCode(Ace + 4 * Clubs));
        moveTo("LEFT");
        QTRY_COMPARE(form().devicePixelRatio(), 1.0);
        showsTheBoardDrawnAt(1);
        QVERIFY(art::IsBuiltIn(GameBoard()->ImageList1().Picture(EmptySlot)));
    }

    // The window moved while a card flashes inverted: the card is drawn
    // again for the new screen, and the flash still ends with it upright.
    void aCardFlashingAsTheWindowMovesEndsUpright()
    {
        PressByAccessibility(Cell(0));
        PressByAccessibility(Cell(16));
        QTRY_COMPARE(Cell(16)->Code(), StartCode(0));
        int movedAt = 0;
        connect(Part<TFlashSequence>("Flashes"), &TFlashSequence::stepShown, this, [&](int step) {
            if (step != 1 || movedAt)
                return;
            QVERIFY(Cell(16)->Inverted());
            moveTo("RIGHT");
            if (QTest::qWaitFor([&] { return GameBoard()->ImageList1().ScreenRatio() == Right; }))
                movedAt = step;
        });
        // The king of clubs beside the ace: one pair.
        PressByAccessibility(Cell(4));
        PressByAccessibility(Cell(17));
        QTRY_COMPARE(Cell(17)->Code(), StartCode(4));
        QTRY_VERIFY(GameBoard()->Accepting());
        QCOMPARE(movedAt, 1);
        for (const TCard* card : Cells())
            QVERIFY(!card->Inverted());
        showsTheBoardDrawnAt(Right);
    }

    void theRulesFollowTheWindow()
    {
        Part<QAction>("Rules")->trigger();
        QVERIFY(Part<TRulesPicture>("Image1")->isVisible());
        QCOMPARE(Part<TRulesPicture>("Image1")->Picture().devicePixelRatio(), 1.0);
        moveTo("RIGHT");
        QTRY_COMPARE(Part<TRulesPicture>("Image1")->Picture().devicePixelRatio(), Right);
        QCOMPARE(pixels(Part<TRulesPicture>("Image1")->Picture()), pixels(PaintRules(Right)));
    }

    // The About dialog opened on the left and moved to the right.
    void theEmblemFollowsTheDialog()
    {
        QImage before, after;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!AboutDialog() || !AboutDialog()->isVisible())
                return;
            const QImage emblem = AboutDialog()->Image1->pixmap().toImage();
            if (before.isNull()) {
                before = emblem;
                AboutDialog()->move(screenNamed("RIGHT")->geometry().topLeft() + QPoint(40, 40));
            } else if (AboutDialog()->devicePixelRatio() == Right &&
                       emblem.devicePixelRatio() == Right) {
                poll.stop();
                after = emblem;
                AboutDialog()->close();
            }
        });
        poll.start(5);
        Part<QAction>("Authors")->trigger();
        QCOMPARE(before.devicePixelRatio(), 1.0);
        QCOMPARE(pixels(before), pixels(PaintEmblem(1)));
        QCOMPARE(pixels(after), pixels(PaintEmblem(Right)));
    }
};

int main(int argc, char** argv)
{
    // Two screens side by side, each told its ratio by name.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PASYANS_SCREENS);
    qputenv("QT_SCREEN_SCALE_FACTORS", "LEFT=1;RIGHT=1.5");
    QApplication application(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
