// SPDX-License-Identifier: MIT
// The game at the device pixel ratio QT_SCALE_FACTOR gives it, below 1 as
// above, checked by what the X server shows: the whole client area is the
// board the pictures' drawing code draws at that ratio, pixel for pixel, as
// dealt, after a move and through a flash; the rules, the emblem and the icon
// are drawn at the ratio too.
#include "GameFixture.h"
#include "Pixels.h"
#include "Solution.h"
#include "XDisplay.h"
#include "about/Unit2.h"
#include "board/CardStrip.h"
#include "board/FlashSequence.h"
#include "board/FocusMark.h"
#include "celebration/Banner.h"
#include "core/CardModel.h"
#include "resources/cards/cards.h"
#include "resources/cards/icon.h"
#include "resources/rules/Pictures.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <vector>

#include <X11/keysym.h>

using namespace xdisplay;

namespace
{

// The ratio the test is run at.
qreal runRatio()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

// Where a widget's logical point lies on the X server's screen: its
// window's place there, and the device pixel the point falls on in it.
QPoint onScreen(const QWidget* widget, QPoint logical = {})
{
    const QWidget* window = widget->window();
    return WindowRect(window->winId()).topLeft() +
           art::DevicePixel(widget->mapTo(window, logical), runRatio());
}

// The device pixels a widget's logical rectangle covers on the screen.
QRect onScreen(const QWidget* widget, const QRect& logical)
{
    const QPoint from = onScreen(widget, logical.topLeft());
    const QPoint to =
        onScreen(widget, logical.topLeft() + QPoint(logical.width(), logical.height()));
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
}

// A picture's pixels, with no ratio of their own.
QImage pixels(QImage image)
{
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestScales : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;

    TForm1& form() { return *game->form; }
    QPoint clientInWindow() { return form().Client()->mapTo(&form(), QPoint(0, 0)); }

    // The board as the drawing code draws it for the cells as they stand,
    // those of inverted flashing.
    QImage drawnBoard(std::initializer_list<CellIndex> inverted = {})
    {
        std::vector<art::BoardCell> cells;
        for (CellIndex i = 0; i < CellCount; ++i)
            cells.push_back({clientInWindow() + Cell(i)->pos(), Cell(i)->Code(),
                             std::find(inverted.begin(), inverted.end(), i) != inverted.end()});
        return art::DrawBoard(cells, QRect(clientInWindow(), form().Client()->size()), runRatio());
    }
    QImage shownClient() { return Grab(onScreen(form().Client(), form().Client()->rect())); }

private slots:
    void init()
    {
        game = std::make_unique<GameFixture>();
        QVERIFY(QTest::qWaitFor([] { return !FindWindows(MainCaption).isEmpty(); },
                                xdisplay::WaitTime));
        game->RestPointer();
    }
    void cleanup() { game.reset(); }

    void cardsAreDrawnAtTheRatio()
    {
        QVERIFY(runRatio() != 1);
        QCOMPARE(form().windowHandle()->devicePixelRatio(), runRatio());
        QCOMPARE(GameBoard()->ImageList1().ScreenRatio(), runRatio());
        for (CellIndex i = 0; i < CellCount; ++i) {
            QCOMPARE(Cell(i)->size(), QSize(layout::CardWidth, layout::CardHeight));
            const QImage& picture = Cell(i)->Picture();
            if (picture.isNull())
                continue;
            QCOMPARE(picture.devicePixelRatio(), runRatio());
            QCOMPARE(pixels(picture), pixels(art::DrawCard(Cell(i)->Code(), runRatio())));
        }
    }

    void theDealtBoard()
    {
        Drawn();
        QCOMPARE(shownClient(), drawnBoard());
    }

    // Nothing of the moved card stays in its emptied hand cell: at 1.1 and
    // 1.3 a cell's edge falls half way into a device pixel, which the card
    // once took and the repaint of the cell left.
    void theBoardAfterAMove()
    {
        game->Place(0, 16); // the ace of clubs
        QCOMPARE(Cell(0)->pos(), Cell(16)->pos());
        QCOMPARE(shownClient(), drawnBoard());
    }

    // The king of clubs beside the ace: the pair flashes, one cell inverted
    // after the other, each frame on the screen as the drawing code has it.
    void theBoardThroughAFlash()
    {
        game->Place(0, 16);
        QList<QImage> frames;
        QObject watcher;
        connect(Part<TFlashSequence>("Flashes"), &TFlashSequence::stepShown, &watcher,
                [&] { frames << shownClient(); });
        game->Place(4, 17);
        QCOMPARE(frames.size(), 4);
        QCOMPARE(frames[0], drawnBoard({16}));
        QCOMPARE(frames[1], drawnBoard());
        QCOMPARE(frames[2], drawnBoard({17}));
        QCOMPARE(frames[3], drawnBoard());
        QCOMPARE(shownClient(), drawnBoard());
    }

    // A solved grid: every card in its place as the drawing code has it,
    // around the banner and the fireworks over the emptied hand, whose own
    // frames are checked apart.
    void theBoardAfterAWin()
    {
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g)
            game->Place(HomeCellOf(SolutionCard(g)), g);
        QVERIFY(Part<QTimer>("Timer1")->isActive());
        QVERIFY(QTest::qWaitFor([this] { return !Part<TBanner>("Banner")->geometry().isEmpty(); },
                                xdisplay::WaitTime));
        Drawn();
        QImage shown = shownClient(), drawn = drawnBoard();
        // Rounded outwards to whole device pixels.
        const Box fireworks = layout::FireworksArea;
        const QRect over = Part<TBanner>("Banner")->geometry() |
                           QRect(fireworks.Left, fireworks.Top, fireworks.Width, fireworks.Height);
        const QRect leftOut(art::DevicePixel(over.topLeft(), runRatio()) - QPoint(1, 1),
                            art::DevicePixel(over.bottomRight() + QPoint(1, 1), runRatio()) +
                                QPoint(1, 1));
        for (QImage* image : {&shown, &drawn}) {
            QPainter p(image);
            p.fillRect(leftOut, Qt::magenta);
        }
        QCOMPARE(shown, drawn);
    }

    // Frames of the fireworks reach the screen pixel for pixel at the ratio
    // they were drawn at, over the cards of the hand. Qt paints a widget
    // within its rectangle mapped at the ratio it keeps in 65536ths: where an
    // edge falls half way into a pixel (the right one at 1.1), that pixel is
    // left to the board's green beneath.
    void fireworksShowEveryDrawnPixel()
    {
        game->DrawFireworks();
        const QImage drawn = pixels(Part<TFireworks>("PaintBox1")->Frame());
        Drawn();
        const QRect area = Part<TFireworks>("PaintBox1")->rect();
        QImage shown = Grab(onScreen(Part<TFireworks>("PaintBox1"), area));
        const QPoint from = Part<TFireworks>("PaintBox1")->mapTo(&form(), area.topLeft());
        const qreal kept = form().devicePixelRatio();
        const int given = qRound((from.x() + area.width()) * kept) - qRound(from.x() * kept);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = given; x < shown.width(); ++x)
                QCOMPARE(shown.pixel(x, y), palette::Green.Argb());
        shown = shown.copy(0, 0, given, shown.height());
        QCOMPARE(shown, drawn.copy(QRect(QPoint(0, 0), shown.size())));
    }

    // The keyboard's focus mark: a frame of black and yellow dashes as many
    // whole device pixels wide on every side, with no blend.
    void focusMarkIsWholePixels()
    {
        Key(XK_Tab);
        const QRect area = GameBoard()->FocusMarkArea();
        QVERIFY(!area.isEmpty());
        Drawn();
        const QImage shown = Grab(onScreen(form().Client(), area));
        const int width = std::max(1, qRound(TFocusMark::Thickness * runRatio()));
        const QRgb black = palette::Black.Argb(), yellow = palette::Yellow.Argb();
        const int w = shown.width(), h = shown.height();
        int blacks = 0, yellows = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (x >= width && x < w - width && y >= width && y < h - width)
                    continue;
                const QRgb pixel = shown.pixel(x, y);
                QVERIFY2(pixel == black || pixel == yellow,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                (pixel == black ? blacks : yellows)++;
            }
        QVERIFY(blacks > 0 && yellows > 0);
    }

    void rulesAreDrawnAtTheRatio()
    {
        QVERIFY(EnsureFonts());
        QMenuBar* bar = form().menuBar();
        Click(onScreen(bar, bar->actionGeometry(Part<QMenu>("Help")->menuAction()).center()));
        QMenu* popup = Part<QMenu>("Help");
        QVERIFY(popup->isVisible());
        Click(onScreen(popup, popup->actionGeometry(Part<QAction>("Rules")).center()));
        QVERIFY(Part<TRulesPicture>("Image1")->isVisible());
        const QImage shown = shownClient();
        QCOMPARE(shown, pixels(PaintRules(runRatio())).copy(QRect(QPoint(0, 0), shown.size())));
    }

    void emblemIsDrawnAtTheRatio()
    {
        QImage shot;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!AboutDialog() || !AboutDialog()->isVisible() || !AboutDialog()->windowHandle() ||
                !AboutDialog()->windowHandle()->isExposed() || FindWindows(AboutCaption).isEmpty())
                return;
            poll.stop();
            Drawn();
            shot = Grab(onScreen(AboutDialog()->Image1, AboutDialog()->Image1->rect()));
            AboutDialog()->close();
        });
        poll.start(5);
        Part<QAction>("Authors")->trigger();
        QVERIFY(!shot.isNull());
        QCOMPARE(shot, pixels(PaintEmblem(runRatio())).copy(QRect(QPoint(0, 0), shot.size())));
    }

    // Small and ordinary icons at the screen's density, each drawn at its
    // size, whether built in or drawn by the game.
    void iconsAreDrawnAtTheirSizes()
    {
        const QList<QImage> offered = OfferedIcons(form().winId());
        for (int logical : {16, 32}) {
            const int size = qRound(logical * runRatio());
            QVERIFY2(offered.contains(art::DrawIcon(size).convertToFormat(QImage::Format_ARGB32)),
                     qPrintable(QString::number(size)));
        }
    }
};

QTEST_MAIN(TestScales)
#include "tst_scales.moc"
