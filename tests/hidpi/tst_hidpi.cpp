// SPDX-License-Identifier: MIT
// The game at a device pixel ratio of 2, checked by what the X server shows:
// pictures come from the art drawn at twice the resolution, never from the
// ordinary art stretched, and every logical position and size is unchanged.
#include "GameFixture.h"
#include "Pixels.h"
#include "XDisplay.h"
#include "about/Unit2.h"
#include "board/FlashSequence.h"
#include "core/CardModel.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace xdisplay;

namespace
{

constexpr int Ratio = 2;

// A picture file's own pixels; screen grabs carry no pixel ratio.
QImage builtIn(const char* name)
{
    QImage image(QStringLiteral(":/art/%1").arg(QLatin1String(name)));
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// Picture index of the card strip as drawn at twice the resolution.
QImage sharpCard(int index)
{
    const QImage strip = builtIn("cards@2x.png");
    const int columns = strip.width() / (layout::CardWidth * Ratio);
    return strip.copy((index % columns) * layout::CardWidth * Ratio,
                      (index / columns) * layout::CardHeight * Ratio, layout::CardWidth * Ratio,
                      layout::CardHeight * Ratio);
}

// The same picture from the ordinary strip, merely stretched.
QImage stretchedCard(int index)
{
    const QImage strip = builtIn("cards.png");
    const int columns = strip.width() / layout::CardWidth;
    return strip
        .copy((index % columns) * layout::CardWidth, (index / columns) * layout::CardHeight,
              layout::CardWidth, layout::CardHeight)
        .scaled(layout::CardWidth * Ratio, layout::CardHeight * Ratio, Qt::IgnoreAspectRatio,
                Qt::FastTransformation);
}

// Where a widget's logical rectangle lies on the X server's screen.
QRect onScreen(const QWidget* widget)
{
    const QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, QPoint(0, 0));
    return QRect(WindowRect(window->winId()).topLeft() + inWindow * Ratio, widget->size() * Ratio);
}

QPoint onScreen(const QWidget* widget, QPoint logical)
{
    return onScreen(widget).topLeft() + logical * Ratio;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;

    TForm1& form() { return *game->form; }
    QImage shotCell(CellIndex cell) { return Grab(onScreen(Cell(cell))); }

private slots:
    void init()
    {
        game = std::make_unique<GameFixture>();
        QVERIFY(QTest::qWaitFor([] { return !FindWindows(MainCaption).isEmpty(); },
                                xdisplay::WaitTime));
        game->RestPointer();
    }
    void cleanup() { game.reset(); }

    void runsAtTwiceTheDensity()
    {
        QCOMPARE(qApp->devicePixelRatio(), qreal(Ratio));
        QCOMPARE(form().devicePixelRatio(), Ratio);
        // The server's window holds the client area at twice its logical size.
        QCOMPARE(form().Client()->size(), QSize(layout::ClientWidth, layout::ClientHeight));
        const QRect window = WindowRect(form().winId());
        QCOMPARE(window.width(), layout::ClientWidth * Ratio);
        QCOMPARE(onScreen(form().Client()).bottom(), window.bottom());
    }

    void cellsKeepTheirLogicalPlaces()
    {
        for (CellIndex i = 0; i < CellCount; ++i) {
            QCOMPARE(Cell(i)->pos(), QPoint(HomePositions[i].Left, HomePositions[i].Top));
            QCOMPARE(Cell(i)->size(), QSize(layout::CardWidth, layout::CardHeight));
            QCOMPARE(Cell(i)->Picture().deviceIndependentSize(),
                     QSizeF(layout::CardWidth, layout::CardHeight));
            QCOMPARE(Cell(i)->Picture().size(),
                     QSize(layout::CardWidth, layout::CardHeight) * Ratio);
        }
    }

    // Frames of the fireworks reach the screen pixel for pixel at the
    // density they were drawn at, over the cards of the hand.
    void fireworksShowEveryDrawnPixel()
    {
        game->DrawFireworks();
        QImage drawn = Part<TFireworks>("PaintBox1")->Frame().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), Part<TFireworks>("PaintBox1")->size() * Ratio);
        drawn.setDevicePixelRatio(1); // compared as the screen's pixels
        QImage shown;
        QVERIFY(QTest::qWaitFor(
            [&] {
                shown = Grab(onScreen(Part<TFireworks>("PaintBox1")))
                            .convertToFormat(QImage::Format_RGB32);
                return shown == drawn;
            },
            xdisplay::WaitTime));
        QCOMPARE(shown, drawn);
    }

    void cardsAreDrawnFromTheSharpArt()
    {
        // The right-hand column of the hand shows whole cards; the grid the empty slot.
        for (CellIndex i = 3; i < HandCells; i += 4) {
            const QImage shot = shotCell(i);
            QCOMPARE(shot, sharpCard(InitialDeal[i]));
            QVERIFY(shot != stretchedCard(InitialDeal[i]));
        }
        for (CellIndex i = FirstGridCell; i <= LastGridCell; ++i)
            QCOMPARE(shotCell(i), sharpCard(EmptySlot));
        QVERIFY(sharpCard(EmptySlot) != stretchedCard(EmptySlot));
    }

    void aPlacedCardShowsSharpAndItsFlashInvertsAllOfIt()
    {
        game->Place(0, 16); // ace of clubs
        QCOMPARE(shotCell(16), sharpCard(0));
        QList<QImage> frames;
        QObject watcher;
        connect(Part<TFlashSequence>("Flashes"), &TFlashSequence::stepShown, &watcher,
                [&] { frames << shotCell(16) << shotCell(17); });
        game->Place(4, 17); // king of clubs: the pair flashes, one cell after the other
        QCOMPARE(frames.size(), 8);
        const QImage ace = sharpCard(0), king = sharpCard(1);
        QCOMPARE(frames[0], Inverted(ace));
        QCOMPARE(frames[1], king);
        QCOMPARE(frames[2], ace);
        QCOMPARE(frames[5], Inverted(king));
        QCOMPARE(frames[6], ace);
        QCOMPARE(frames[7], king);
        QCOMPARE(shotCell(17), king);
    }

    void rulesPictureIsSharp()
    {
        QMenuBar* bar = form().menuBar();
        Click(onScreen(bar, bar->actionGeometry(Part<QMenu>("Help")->menuAction()).center()));
        QMenu* popup = Part<QMenu>("Help");
        QVERIFY(popup->isVisible());
        Click(onScreen(popup, popup->actionGeometry(Part<QAction>("Rules")).center()));
        QVERIFY(Part<TRulesPicture>("Image1")->isVisible());
        const QRect client = onScreen(form().Client());
        QCOMPARE(Grab(client), builtIn("rules@2x.png").copy(QRect(QPoint(0, 0), client.size())));
        Click(game->CellPoint(3));
        QVERIFY(!Part<TRulesPicture>("Image1")->isVisible());
    }

    void emblemIsSharp()
    {
        QImage shot;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!AboutDialog() || !AboutDialog()->isVisible() || !AboutDialog()->windowHandle() ||
                !AboutDialog()->windowHandle()->isExposed() || FindWindows(AboutCaption).isEmpty())
                return;
            poll.stop();
            Drawn();
            shot = Grab(onScreen(AboutDialog()->Image1));
            AboutDialog()->close();
        });
        poll.start(5);
        Part<QAction>("Authors")->trigger();
        QCOMPARE(shot, builtIn("emblem@2x.png"));
    }

    void iconsAreTheDrawnSizes()
    {
        // The desktop's small, medium and large icons come out at twice their
        // size, each one a drawn size of its own, not a stretched one.
        const QList<QImage> offered = OfferedIcons(form().winId());
        for (const char* file :
             {"mainicon.png", "mainicon-64.png", "mainicon-128.png", "mainicon-256.png"}) {
            QImage drawn(QStringLiteral(":/art/%1").arg(QLatin1String(file)));
            drawn = drawn.convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(offered.contains(drawn), file);
        }
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
