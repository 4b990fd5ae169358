// SPDX-License-Identifier: MIT
// Whole games on a real window: one played with real keys alone, one with
// the mouse alone. After every input the screen must show the board as the
// model has it, drawn card by card on the green, and nothing else but the
// keyboard's mark round the focused cell, and that only once a key has
// moved or used the focus.
#include "GameFixture.h"
#include "MenuClicks.h"
#include "Pixels.h"
#include "Solution.h"
#include "XDisplay.h"
#include "board/FlashSequence.h"
#include "celebration/Banner.h"
#include "celebration/Fireworks.h"
#include "core/CardModel.h"

#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <X11/keysym.h>

#include <algorithm>

using namespace xdisplay;

// Runs a helper that checks with QCOMPARE/QVERIFY, and ends the test if it
// failed.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace
{

const QRgb Black = qRgb(0, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Red = qRgb(255, 0, 0);

QRect cellRect(CellPosition at)
{
    return QRect(at.Left, at.Top, layout::CardWidth, layout::CardHeight);
}

QRgb rgb(QRgb pixel)
{
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

} // namespace

class TestKeyPlay : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    // The screen at each step of the flashes, while watched.
    bool watchFlashes = false;
    QList<QImage> flashShots;

    TForm1& form() { return *game->form; }
    QImage shotClient() { return Grab(game->ClientRect()); }

    // The client area as the model's board looks: the green, then each
    // cell's picture where the model puts it, each cell above those before
    // it. inverted: the cell a flash shows inverted.
    QImage board(CellIndex inverted = -1)
    {
        QImage image(form().Client()->size(), QImage::Format_RGB32);
        image.fill(Green);
        QPainter p(&image);
        for (CellIndex i = 0; i < CellCount; ++i) {
            const CardCode code = Model().Code(i);
            if (code == Blank)
                continue;
            const CellPosition at = Model().Position(i);
            p.drawImage(QPoint(at.Left, at.Top),
                        i == inverted ? Inverted(StripPicture(code)) : StripPicture(code));
        }
        return image;
    }

    // What the celebration covers once a game is won; checked by its own
    // tests.
    QList<QRect> celebration()
    {
        QList<QRect> areas;
        if (Part<TBanner>("Banner")->Shown() != TBanner::Lines::None)
            areas << Part<TBanner>("Banner")->geometry();
        if (Part<TFireworks>("PaintBox1")->isVisible())
            areas << Part<TFireworks>("PaintBox1")->geometry();
        return areas;
    }

    // A screenshot of the client area equals expected everywhere but in the
    // two pixels either side of the marked cell's edge, where each side
    // shows the mark's black and yellow; the areas left out are not looked
    // at. marked -1: no mark anywhere.
    void compareScreen(const QImage& shot, const QImage& expected, CellIndex marked,
                       const QList<QRect>& leftOut = {})
    {
        QCOMPARE(shot.size(), expected.size());
        const QRect cell = marked == -1 ? QRect() : cellRect(Model().Position(marked));
        const QRect outer = cell.adjusted(-2, -2, 2, 2), inner = cell.adjusted(2, 2, -2, -2);
        // Per side (top, bottom, left, right): black seen, yellow seen.
        bool black[4] = {}, yellow[4] = {};
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QPoint at(x, y);
                if (std::any_of(leftOut.begin(), leftOut.end(),
                                [&](const QRect& r) { return r.contains(at); }))
                    continue;
                const QRgb seen = rgb(shot.pixel(at));
                if (marked != -1 && outer.contains(at) && !inner.contains(at)) {
                    const bool sides[4] = {y<cell.top(), y> cell.bottom(),
                                           x<cell.left(), x> cell.right()};
                    for (int s = 0; s < 4; ++s)
                        if (sides[s]) {
                            black[s] = black[s] || seen == Black;
                            yellow[s] = yellow[s] || seen == Yellow;
                        }
                    continue;
                }
                if (seen != rgb(expected.pixel(at)))
                    QFAIL(qPrintable(QString("pixel %1,%2 is %3, not %4 (mark round cell %5)")
                                         .arg(x)
                                         .arg(y)
                                         .arg(seen, 6, 16, QChar('0'))
                                         .arg(rgb(expected.pixel(at)), 6, 16, QChar('0'))
                                         .arg(marked)));
            }
        if (marked != -1)
            for (int s = 0; s < 4; ++s)
                QVERIFY2(black[s] && yellow[s],
                         qPrintable(QString("side %1 of the mark round cell %2 is not drawn")
                                        .arg(s)
                                        .arg(marked)));
    }

    // The screen now: the board, with the mark round the focused cell.
    void seesMarkedBoard()
    {
        QVERIFY(GameBoard()->FocusMarkShown());
        compareScreen(shotClient(), board(), GameBoard()->FocusedCell(), celebration());
    }

    // Waits until a placement's check is over.
    void checkOver()
    {
        QVERIFY(QTest::qWaitFor([this] { return GameBoard()->Accepting(); }, xdisplay::WaitTime));
    }

    // One key, then what it shows.
    void press(unsigned long keysym, bool shift = false)
    {
        if (shift)
            Key(keysym, {XK_Shift_L});
        else
            Key(keysym);
        CHECKED(checkOver());
        seesMarkedBoard();
    }

    // Tab, or Shift+Tab if that goes back through the hand, until the cell
    // has the focus.
    void tabTo(CellIndex cell)
    {
        for (int keys = 0; GameBoard()->FocusedCell() != cell; ++keys) {
            QVERIFY2(keys <= CellCount, "Tab never reaches the cell");
            const CellIndex at = GameBoard()->FocusedCell();
            const bool back = IsHandCell(at) ? cell < at : at < FirstGridCell + 8;
            CHECKED(press(XK_Tab, back));
        }
    }

    // From a hand card, right into the grid, then along its rows and
    // columns to the slot.
    void arrowTo(CellIndex slot)
    {
        const int row = (slot - FirstGridCell) / GridSize,
                  column = (slot - FirstGridCell) % GridSize;
        for (int keys = 0; GameBoard()->FocusedCell() != slot; ++keys) {
            QVERIFY2(keys <= 16, "the arrows never reach the slot");
            const CellIndex at = GameBoard()->FocusedCell();
            const int r = (at - FirstGridCell) / GridSize, c = (at - FirstGridCell) % GridSize;
            CHECKED(press(IsHandCell(at) ? XK_Right
                          : r < row      ? XK_Down
                          : r > row      ? XK_Up
                          : c < column   ? XK_Right
                                         : XK_Left));
        }
    }

    // Takes the card with the pick key, carries the focus to the slot and
    // puts the card there with the put key.
    void placeByKeys(CardCode card, CellIndex slot, unsigned long pick, unsigned long put)
    {
        const CellIndex hand = HomeCellOf(card);
        CHECKED(tabTo(hand));
        CHECKED(press(pick));
        QCOMPARE(Model().SelectedCell(), hand);
        CHECKED(arrowTo(slot));
        CHECKED(press(put));
        QCOMPARE(int(Model().Code(slot)), int(card));
        QVERIFY(Model().Position(hand) == HomePositions[slot]);
        QCOMPARE(GameBoard()->FocusedCell(), slot);
    }

    // The rules from the menu bar with keys alone: Alt enters it, Right
    // goes to the help menu, Down opens it on its first item, Return takes
    // it.
    void rulesByKeys()
    {
        QMenuBar* bar = form().menuBar();
        Key(XK_Alt_L);
        QCOMPARE(bar->activeAction(), Part<QMenu>("Game")->menuAction());
        Key(XK_Right);
        QCOMPARE(bar->activeAction(), Part<QMenu>("Help")->menuAction());
        Key(XK_Down);
        QVERIFY(QTest::qWaitFor([this] { return Part<QMenu>("Help")->isVisible(); },
                                xdisplay::WaitTime));
        QCOMPARE(Part<QMenu>("Help")->activeAction(), Part<QAction>("Rules"));
        Key(XK_Return);
        QVERIFY(QTest::qWaitFor([this] { return !Part<QMenu>("Help")->isVisible(); },
                                xdisplay::WaitTime));
        QVERIFY(QTest::qWaitFor([this] { return Part<TRulesPicture>("Image1")->isVisible(); },
                                xdisplay::WaitTime));
        Drawn();
        QCOMPARE(shotClient(), rulesScreen());
    }

    QImage rulesScreen()
    {
        return Part<TRulesPicture>("Image1")
            ->Picture()
            .convertToFormat(QImage::Format_RGB32)
            .copy(form().Client()->rect());
    }

    // The win: the banner comes, over a board otherwise unchanged.
    void bannerShows(CellIndex marked)
    {
        QVERIFY(QTest::qWaitFor(
            [this] { return Part<TBanner>("Banner")->Shown() != TBanner::Lines::None; },
            xdisplay::WaitTime));
        Drawn();
        const QImage shot = shotClient();
        compareScreen(shot, board(), marked, celebration());
        int lit = 0;
        const QRect banner = Part<TBanner>("Banner")->geometry();
        for (int y = banner.top(); y <= banner.bottom(); ++y)
            for (int x = banner.left(); x <= banner.right(); ++x)
                if (rgb(shot.pixel(x, y)) == Yellow || rgb(shot.pixel(x, y)) == Red)
                    ++lit;
        QVERIFY2(lit > 300, qPrintable(QString("%1 banner pixels").arg(lit)));
    }

    // The flashes of the pair (first, second) as the screen showed them: the
    // first card inverted, then neither, then the second, then neither.
    void flashedPair(CellIndex first, CellIndex second, CellIndex marked)
    {
        QCOMPARE(flashShots.size(), 4);
        const CellIndex inverted[4] = {first, -1, second, -1};
        for (int step = 0; step < 4; ++step)
            CHECKED(compareScreen(flashShots[step], board(inverted[step]), marked));
    }

private slots:
    void init()
    {
        watchFlashes = false;
        flashShots.clear();
        game = std::make_unique<GameFixture>();
        connect(Part<TFlashSequence>("Flashes"), &TFlashSequence::stepShown, this, [this] {
            if (watchFlashes)
                flashShots << shotClient();
        });
        // The window has the keyboard, as a player's has: without a window
        // manager it would only receive keys, and the menu bar would have no
        // focus to give back when it closes.
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        game->RestPointer();
    }
    void cleanup() { game.reset(); }

    void wholeGameByKeys()
    {
        // Nothing is marked before the first key.
        QCOMPARE(GameBoard()->FocusedCell(), -1);
        CHECKED(compareScreen(shotClient(), board(), -1));
        CHECKED(press(XK_Tab));
        QCOMPARE(GameBoard()->FocusedCell(), 0);

        CHECKED(placeByKeys(SolutionCard(16), 16, XK_space, XK_space));
        QCOMPARE(int(SolutionCard(16)), int(CodeOf(Clubs, Ace)));

        // Escape drops the card taken: Space on the slot then has nothing
        // to put there.
        CHECKED(tabTo(HomeCellOf(SolutionCard(17))));
        CHECKED(press(XK_Return));
        QCOMPARE(Model().SelectedCell(), HomeCellOf(SolutionCard(17)));
        CHECKED(press(XK_Escape));
        QCOMPARE(Model().SelectedCell(), -1);
        CHECKED(arrowTo(17));
        CHECKED(press(XK_space));
        QCOMPARE(int(Model().Code(17)), int(EmptySlot));

        // The queen of clubs beside the ace: the pair flashes, and both
        // cards end as they were.
        const CardCode queen = CodeOf(Clubs, Queen);
        watchFlashes = true;
        CHECKED(placeByKeys(queen, 17, XK_space, XK_Return));
        watchFlashes = false;
        QCOMPARE(Model().ConflictCount(), 1);
        CHECKED(flashedPair(16, 17, 17));

        // Delete takes it back; the focus stays on the slot.
        CHECKED(press(XK_Delete));
        QCOMPARE(int(Model().Code(17)), int(EmptySlot));
        QVERIFY(Model().Position(HomeCellOf(queen)) == HomePositions[HomeCellOf(queen)]);
        QVERIFY(!Part<QAction>("Cancel_Move")->isEnabled());
        QCOMPARE(GameBoard()->FocusedCell(), 17);

        // The rules, put away by Escape; the keys that move the focus do
        // nothing while they cover the board.
        CHECKED(rulesByKeys());
        for (unsigned long key : {XK_Tab, XK_Left, XK_Down})
            Key(key);
        QCOMPARE(GameBoard()->FocusedCell(), 17);
        QCOMPARE(shotClient(), rulesScreen());
        CHECKED(press(XK_Escape));
        QVERIFY(!Part<TRulesPicture>("Image1")->isVisible());
        QCOMPARE(GameBoard()->FocusedCell(), 17);

        // The rest of the solution, the last row after the rules once more,
        // put away by Space this time.
        const unsigned long keys[] = {XK_space, XK_Return, XK_KP_Enter};
        for (CellIndex slot = 17; slot <= LastGridCell; ++slot) {
            if (slot == 28) {
                CHECKED(rulesByKeys());
                CHECKED(press(XK_space));
                QVERIFY(!Part<TRulesPicture>("Image1")->isVisible());
            }
            CHECKED(placeByKeys(SolutionCard(slot), slot, keys[slot % 3], keys[(slot + 1) % 3]));
        }
        QCOMPARE(Model().ConflictCount(), 0);
        QVERIFY(Part<QTimer>("Timer1")->isActive());
        CHECKED(bannerShows(LastGridCell));
    }

    // Fresh from the start, no cell has ever had the focus: the menus take
    // it, and the keys that put the rules away must still reach the board
    // once they have closed.
    void rulesPutAwayByKeyBeforeAnyFocus_data()
    {
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<unsigned long>("key");
        const auto row = [](const char* name, bool clicked, unsigned long key) {
            QTest::newRow(name) << clicked << key;
        };
        row("Escape", false, XK_Escape);
        row("keypad Enter", false, XK_KP_Enter);
        row("Return", false, XK_Return);
        row("Space", false, XK_space);
        row("menu clicked open, Escape", true, XK_Escape);
    }
    void rulesPutAwayByKeyBeforeAnyFocus()
    {
        QFETCH(bool, clicked);
        QFETCH(unsigned long, key);
        QCOMPARE(GameBoard()->FocusedCell(), -1);
        if (clicked) {
            QMenuBar* bar = form().menuBar();
            Click(
                bar->mapToGlobal(bar->actionGeometry(Part<QMenu>("Help")->menuAction()).center()));
            QVERIFY(QTest::qWaitFor([this] { return Part<QMenu>("Help")->isVisible(); },
                                    xdisplay::WaitTime));
            Key(XK_Down);
            QCOMPARE(Part<QMenu>("Help")->activeAction(), Part<QAction>("Rules"));
            Key(XK_Return);
            QVERIFY(QTest::qWaitFor([this] { return Part<TRulesPicture>("Image1")->isVisible(); },
                                    xdisplay::WaitTime));
        } else {
            CHECKED(rulesByKeys());
        }
        Key(key);
        QVERIFY(!Part<TRulesPicture>("Image1")->isVisible());
        QVERIFY(Part<QMenu>("Game")->menuAction()->isEnabled());
        Drawn();
        CHECKED(compareScreen(shotClient(), board(), -1));
        // The keys play the board again: Tab reaches the first hand card.
        CHECKED(press(XK_Tab));
        QCOMPARE(GameBoard()->FocusedCell(), 0);
    }

    void mouseGameLooksAsWithoutTheKeyboard()
    {
        // Every click leaves the board exactly as the model's cards draw
        // it, with no mark anywhere.
        const auto seen = [this] {
            Drawn();
            compareScreen(shotClient(), board(), -1, celebration());
            if (!QTest::currentTestFailed())
                QVERIFY(GameBoard()->FocusMarkArea().isEmpty());
        };
        const auto click = [&](CellIndex cell) {
            Click(game->CellPoint(cell));
            checkOver();
            seen();
        };
        CHECKED(seen());

        CHECKED(click(HomeCellOf(SolutionCard(16))));
        CHECKED(click(16));
        watchFlashes = true;
        CHECKED(click(HomeCellOf(CodeOf(Clubs, Queen))));
        CHECKED(click(17));
        watchFlashes = false;
        QCOMPARE(Model().ConflictCount(), 1);
        CHECKED(flashedPair(16, 17, -1));

        QVERIFY(ChooseMenuItem(form(), Part<QMenu>("Game"), Part<QAction>("Cancel_Move")));
        CHECKED(seen());
        QCOMPARE(int(Model().Code(17)), int(EmptySlot));

        QVERIFY(ChooseMenuItem(form(), Part<QMenu>("Help"), Part<QAction>("Rules")));
        Drawn();
        QCOMPARE(shotClient(), rulesScreen());
        CHECKED(click(3));
        QVERIFY(!Part<TRulesPicture>("Image1")->isVisible());

        for (CellIndex slot = 17; slot <= LastGridCell; ++slot) {
            CHECKED(click(HomeCellOf(SolutionCard(slot))));
            CHECKED(click(slot));
        }
        QVERIFY(Part<QTimer>("Timer1")->isActive());
        CHECKED(bannerShows(-1));
        QVERIFY(GameBoard()->FocusMarkArea().isEmpty());
    }
};

QTEST_MAIN(TestKeyPlay)
#include "tst_keyplay.moc"
