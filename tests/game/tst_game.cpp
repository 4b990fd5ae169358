// SPDX-License-Identifier: MIT
// The game played on a real window with real clicks and keys, checked by
// what the X server shows.
#include "BoxAnswerer.h"
#include "GameFixture.h"
#include "MenuClicks.h"
#include "Pixels.h"
#include "Solution.h"
#include "XDisplay.h"
#include "about/Unit2.h"
#include "board/FlashSequence.h"
#include "core/CardModel.h"
#include "core/Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <X11/keysym.h>

using namespace xdisplay;

namespace
{

// Counts the presses of one key that reach a window's key handler: those no
// menu shortcut took.
class HandlerKeys : public QObject
{
public:
    HandlerKeys(TForm1& form, Qt::Key key) : m_form(form), m_key(key)
    {
        form.installEventFilter(this);
    }
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_form && event->type() == QEvent::KeyPress) {
            auto* press = static_cast<QKeyEvent*>(event);
            if (press->key() == m_key && !m_form.MenuShortcut(press->keyCombination()))
                ++Count;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& m_form;
    Qt::Key m_key;
};

} // namespace

class TestGame : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    // When each flash step came on the screen, in ms from the test's start.
    QList<qint64> steps;
    QElapsedTimer clock;
    // Runs at each flash step, with the step's number from 1, once the
    // screen shows it and before its pause.
    std::function<void(int)> atFlashStep;

    TForm1& form() { return *game->form; }

    QImage shotClient() { return Grab(game->ClientRect()); }
    QImage shotCell(QPoint clientTopLeft, int width = layout::CardWidth)
    {
        return Grab(QRect(game->ClientToGlobal(clientTopLeft), QSize(width, layout::CardHeight)));
    }
    QImage shotCell(CellIndex cell)
    {
        return shotCell(QPoint(HomePositions[cell].Left, HomePositions[cell].Top));
    }

    void choose(QMenu* menu, QAction* item) { QVERIFY(ChooseMenuItem(form(), menu, item)); }

    bool atStart()
    {
        for (CellIndex i = 0; i < CellCount; ++i)
            if (Cell(i)->Code() != StartCode(i) || !(Cell(i)->Position() == HomePositions[i]))
                return false;
        return true;
    }

private slots:
    void init()
    {
        steps.clear();
        atFlashStep = {};
        clock.start();
        game = std::make_unique<GameFixture>();
        connect(Part<TFlashSequence>("Flashes"), &TFlashSequence::stepShown, this, [this] {
            steps << clock.elapsed();
            if (atFlashStep)
                atFlashStep(int(steps.size()));
        });
        game->RestPointer();
    }
    void cleanup()
    {
        game.reset();
        SetRandomSource({});
    }

    bool checkOver()
    {
        return QTest::qWaitFor([] { return GameBoard()->Accepting(); }, xdisplay::WaitTime);
    }

    void startsDealtWithAnEmptyGrid()
    {
        // The client area lies directly below the menu bar, 602 by 459.
        QCOMPARE(form().Client()->size(), QSize(602, 459));
        const QRect window = WindowRect(form().winId());
        QCOMPARE(game->ClientRect().topLeft(),
                 window.topLeft() + QPoint(0, form().menuBar()->height()));
        QCOMPARE(game->ClientRect().bottom(), window.bottom());

        const QImage screen = shotClient();
        for (QPoint p : {QPoint(2, 2), QPoint(200, 200), QPoint(240, 450), QPoint(598, 455)})
            QCOMPARE(screen.pixel(p), Green);
        for (CellIndex i = 0; i < HandCells; ++i) {
            // Of the cards in columns 0 to 2 only a strip shows.
            const int visible = (i % 4 == 3) ? layout::CardWidth
                                             : HomePositions[i + 1].Left - HomePositions[i].Left;
            const CellPosition p = HomePositions[i];
            QCOMPARE(screen.copy(p.Left, p.Top, visible, layout::CardHeight),
                     StripPicture(InitialDeal[i]).copy(0, 0, visible, layout::CardHeight));
        }
        for (CellIndex i = FirstGridCell; i <= LastGridCell; ++i) {
            const CellPosition p = HomePositions[i];
            QCOMPARE(screen.copy(p.Left, p.Top, layout::CardWidth, layout::CardHeight),
                     StripPicture(EmptySlot));
        }
        QVERIFY(!Part<QAction>("Cancel_Move")->isEnabled());
        QVERIFY(!Part<QTimer>("Timer1")->isActive() && !Part<QTimer>("ShellTimer")->isActive() &&
                !Part<QTimer>("SalutTimer")->isActive());
    }

    void placeThenUndoByDelete()
    {
        game->Place(0, 21);
        QCOMPARE(int(Cell(21)->Code()), 0);
        QVERIFY(Cell(0)->Position() == HomePositions[21]);
        QCOMPARE(shotCell(21), StripPicture(0));
        // The home place is bare: green where only cell 0 showed.
        QImage bare(35, 96, QImage::Format_RGB32);
        bare.fill(Green);
        QCOMPARE(shotCell(QPoint(15, 15), 35), bare);
        QVERIFY(Part<QAction>("Cancel_Move")->isEnabled());
        QCOMPARE(Model().SelectedCell(), -1);
        QCOMPARE(GameBoard()->cursor().shape(),
                 Qt::PointingHandCursor); // the last shape set: over the empty slot

        Key(XK_Delete);
        QVERIFY(Cell(0)->Position() == HomePositions[0]);
        QCOMPARE(int(Cell(21)->Code()), int(EmptySlot));
        QCOMPARE(shotCell(21), StripPicture(EmptySlot));
        QCOMPARE(shotCell(QPoint(15, 15), 35), StripPicture(0).copy(0, 0, 35, 96));
        QVERIFY(!Part<QAction>("Cancel_Move")->isEnabled());
        // A second undo has nothing to do.
        Key(XK_Delete);
        QVERIFY(atStart());
    }

    void selectionRules()
    {
        Click(game->CellPoint(5));
        QCOMPARE(Model().SelectedCell(), 5);
        QCOMPARE(GameBoard()->cursor().shape(), Qt::DragMoveCursor);
        // The pointer is the whole client area's: the rules, the banner and
        // the fireworks show it too when they cover the board.
        for (const char* over : {"Image1", "Banner", "PaintBox1"})
            QCOMPARE(Part<QWidget>(over)->cursor().shape(), Qt::DragMoveCursor);
        // Another hand card keeps the first selection.
        Click(game->CellPoint(10));
        QCOMPARE(Model().SelectedCell(), 5);
        // Right button changes nothing.
        Click(game->CellPoint(20), Right);
        QCOMPARE(int(Cell(20)->Code()), int(EmptySlot));
        // Pressing on a card and releasing over a slot only selects.
        game->Place(5, 20);
        QCOMPARE(int(Cell(20)->Code()), 5);
        MoveTo(game->CellPoint(2));
        Press(Left);
        MoveTo(game->CellPoint(22));
        Release(Left);
        QCOMPARE(Model().SelectedCell(), 2);
        QCOMPARE(int(Cell(22)->Code()), int(EmptySlot));
        // A card already on the grid drops the selection.
        Click(game->CellPoint(20));
        QCOMPARE(Model().SelectedCell(), -1);
        Click(game->CellPoint(22));
        QCOMPARE(int(Cell(22)->Code()), int(EmptySlot));
    }

    void threeClubsInARowBringTheMessage()
    {
        BoxAnswerer answerer;
        game->Place(0, 16); // ace of clubs
        game->Place(4, 17); // king of clubs
        QVERIFY(answerer.captions.isEmpty());
        game->Place(8, 18); // queen of clubs
        QVERIFY(QTest::qWaitFor([&] { return !answerer.captions.isEmpty(); }, xdisplay::WaitTime));
        QCOMPARE(Model().ConflictCount(), 2);
        QCOMPARE(answerer.captions, QStringList{"Ошибка!"});
        QCOMPARE(answerer.texts.first(),
                 QString("В пасьянсе не допускается совпадения мастей или значений карт по "
                         "вертикали и горизонтали!"));
        QCOMPARE(answerer.icons.first(), QMessageBox::Critical);
        QCOMPARE(answerer.buttonCount, 1);
        QCOMPARE(answerer.owner, &form());
        // The box shows the program's icon, as its owner does.
        QVERIFY(!answerer.windowIcons.first().isEmpty());
        QCOMPARE(answerer.windowIcons.first(), OfferedIcons(form().winId()));
        // The cards stay, and the last move can still be undone.
        QCOMPARE(int(Cell(16)->Code()), 0);
        QCOMPARE(int(Cell(17)->Code()), 1);
        QCOMPARE(int(Cell(18)->Code()), 2);
        QVERIFY(Part<QAction>("Cancel_Move")->isEnabled());
        // One pair flashed at the second card, two at the third: four steps each.
        QCOMPARE(steps.size(), 12);
    }

    void fourConflictsStartAFreshDeal()
    {
        BoxAnswerer answerer;
        game->Place(0, 16); // A clubs
        game->Place(2, 18); // A hearts: 16-18
        game->Place(5, 28); // K spades
        game->Place(1, 24); // A spades: 16-18, 16-24, 24-28
        QCOMPARE(Model().ConflictCount(), 3);
        QVERIFY(!atStart());
        game->Place(3, 20); // A diamonds: 16-18, 16-20, 20-24, 24-28
        QCOMPARE(Model().ConflictCount(), 4);
        QVERIFY(atStart());
        QVERIFY(answerer.captions.isEmpty());
        QCOMPARE(shotCell(16), StripPicture(EmptySlot));
        QVERIFY(!Part<QAction>("Cancel_Move")->isEnabled());
    }

    void aCompleteCleanGridStartsTheBanner()
    {
        BoxAnswerer answerer;
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g)
            game->Place(HomeCellOf(SolutionCard(g)), g);
        QCOMPARE(Model().ConflictCount(), 0);
        QVERIFY(answerer.captions.isEmpty());
        QVERIFY(steps.isEmpty());
        QVERIFY(Part<QTimer>("Timer1")->isActive());
        QVERIFY(!Part<QAction>("Cancel_Move")->isEnabled());
        // Every hand card lies under the grid cell showing it.
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g) {
            const CellIndex hand = HomeCellOf(Cell(g)->Code());
            QVERIFY(Cell(hand)->Position() == Cell(g)->Position());
        }
        const QImage screen = shotClient();
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g) {
            const CellPosition p = HomePositions[g];
            QCOMPARE(screen.copy(p.Left, p.Top, layout::CardWidth, layout::CardHeight),
                     StripPicture(SolutionCard(g)));
        }
    }

    void hintedDealShowsOneOfTheSets_data()
    {
        QTest::addColumn<int>("set");
        for (int s = 0; s < HintSetCount; ++s)
            QTest::newRow(qPrintable(QString("set %1").arg(s))) << s;
    }
    void hintedDealShowsOneOfTheSets()
    {
        QFETCH(int, set);
        game->Place(7, 17); // whatever came before is replaced
        SetRandomSource([set] { return 4 * 1000 + set; });
        choose(Part<QMenu>("Game"), Part<QAction>("Prompt"));
        QVERIFY(!Part<QAction>("Cancel_Move")->isEnabled());
        const QImage screen = shotClient();
        int cards = 0;
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g)
            if (Cell(g)->Code() != EmptySlot)
                ++cards;
        QCOMPARE(cards, 3);
        for (const Hint& hint : HintSets[set]) {
            QCOMPARE(int(Cell(hint.GridCell)->Code()), int(hint.Card));
            const CellPosition p = HomePositions[hint.GridCell];
            QCOMPARE(screen.copy(p.Left, p.Top, layout::CardWidth, layout::CardHeight),
                     StripPicture(hint.Card));
            const CellIndex blank = HomeCellOf(hint.Card);
            QCOMPARE(int(Cell(blank)->Code()), int(Blank));
            QVERIFY(Cell(blank)->Position() == HomePositions[blank]);
        }
    }

    void f2AloneStartsExactlyOneNewGame()
    {
        QSignalSpy byMenu(Part<QAction>("New_game"), &QAction::triggered);
        HandlerKeys byHandler(form(), Qt::Key_F2);
        game->Place(9, 30);
        Key(XK_F2);
        QCOMPARE(byMenu.count(), 1);
        QCOMPARE(byHandler.Count, 0);
        QVERIFY(atStart());
        Key(XK_F2, {XK_Control_L});
        QCOMPARE(byMenu.count(), 1);
        QCOMPARE(byHandler.Count, 1);
    }

    void rulesPictureCoversTheWindowUntilClicked()
    {
        game->Place(6, 26);
        choose(Part<QMenu>("Help"), Part<QAction>("Rules"));
        QVERIFY(Part<TRulesPicture>("Image1")->isVisible());
        QVERIFY(!Part<QMenu>("Game")->menuAction()->isEnabled());
        QImage rules =
            Part<TRulesPicture>("Image1")->Picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shotClient(), rules.copy(0, 0, 602, 459));

        // Alone, the Game menu's keys do nothing while it is unavailable.
        for (unsigned long key : {XK_F2, XK_F10, XK_Delete})
            Key(key);
        QCOMPARE(Cell(26)->Code(), InitialDeal[6]);
        QVERIFY(Part<QAction>("Cancel_Move")->isEnabled());
        QVERIFY(form().isVisible());
        // With a modifier F2 reaches the key handler: a new game behind the picture.
        Key(XK_F2, {XK_Shift_L});
        QVERIFY(atStart());
        QVERIFY(Part<TRulesPicture>("Image1")->isVisible());
        QCOMPARE(shotClient(), rules.copy(0, 0, 602, 459));

        // Rules again changes nothing; one click where a card lies hides it.
        choose(Part<QMenu>("Help"), Part<QAction>("Rules"));
        Click(game->CellPoint(3));
        QVERIFY(!Part<TRulesPicture>("Image1")->isVisible());
        QVERIFY(Part<QMenu>("Game")->menuAction()->isEnabled());
        QCOMPARE(Model().SelectedCell(), -1);
        QCOMPARE(shotCell(19), StripPicture(EmptySlot));
    }

    void doubleClickOnRulesHidesThenPresses()
    {
        choose(Part<QMenu>("Help"), Part<QAction>("Rules"));
        DoubleClick(game->CellPoint(15));
        QVERIFY(!Part<TRulesPicture>("Image1")->isVisible());
        QCOMPARE(Model().SelectedCell(), 15);
    }

    void conflictingPairFlashesCellByCell()
    {
        game->Place(0, 16); // ace of clubs
        QList<QImage> frames;
        atFlashStep = [&](int) {
            frames << Grab(QRect(game->ClientToGlobal(QPoint(256, 15)), QSize(157, 96)));
        };
        game->Place(4, 17); // king of clubs: the pair (16, 17)
        QCOMPARE(steps.size(), 4);
        // Each step stays on the screen for its pause at least.
        for (int i = 1; i < 4; ++i)
            QVERIFY(steps[i] - steps[i - 1] >= qint64(timing::FlashStep));
        const QImage ace = StripPicture(0), king = StripPicture(1);
        const auto cell = [](const QImage& f, int which) { return f.copy(which * 86, 0, 71, 96); };
        QCOMPARE(cell(frames[0], 0), Inverted(ace));
        QCOMPARE(cell(frames[0], 1), king);
        QCOMPARE(cell(frames[1], 0), ace);
        QCOMPARE(cell(frames[1], 1), king);
        QCOMPARE(cell(frames[2], 0), ace);
        QCOMPARE(cell(frames[2], 1), Inverted(king));
        QCOMPARE(cell(frames[3], 0), ace);
        QCOMPARE(cell(frames[3], 1), king);
        QCOMPARE(shotCell(16), ace);
        QCOMPARE(shotCell(17), king);
        QCOMPARE(Model().ConflictCount(), 1);
    }

    // Card presses during the flashes are turned away.
    void pressesDuringTheFlashesAreTurnedAway_data()
    {
        QTest::addColumn<QString>("input");
        for (const char* input : {"click", "Space", "Return"})
            QTest::newRow(input) << input;
    }
    void pressesDuringTheFlashesAreTurnedAway()
    {
        QFETCH(QString, input);
        game->Place(0, 16);
        int sentAt = 0;
        atFlashStep = [&](int step) {
            if (sentAt)
                return;
            sentAt = step;
            // The press that placed the card is let go of first.
            raw::ReleaseButtons();
            // Handled before the step's pause ends, inside the check.
            if (input == "click") {
                Click(game->CellPoint(15));
            } else {
                Cell(15)->setFocus();
                Key(input == "Space" ? XK_space : XK_Return);
            }
        };
        game->Place(4, 17);
        QVERIFY(checkOver());
        QCOMPARE(sentAt, 1);
        QCOMPARE(steps.size(), 4);
        QCOMPARE(Model().SelectedCell(), -1);
        QCOMPARE(int(Cell(16)->Code()), 0);
        QCOMPARE(int(Cell(17)->Code()), 1);
        QCOMPARE(int(Cell(15)->Code()), int(InitialDeal[15]));
        QVERIFY(Part<QAction>("Cancel_Move")->isEnabled());
        QCOMPARE(shotCell(16), StripPicture(0));
        QCOMPARE(shotCell(17), StripPicture(1));
        QVERIFY(!GameBoard()->FocusMarkShown());
        // Once the check is over, clicks work again.
        Click(game->CellPoint(15));
        QCOMPARE(Model().SelectedCell(), 15);
    }

    // A command given while the pairs flash runs at once: the check stops
    // where it stands, every card upright, and its count is not answered.
    void commandsDuringTheFlashesRunAtOnce_data()
    {
        QTest::addColumn<QString>("command");
        // 1: the first card of the pair shows inverted; 2: both upright, in
        // the pause before the second card's turn.
        QTest::addColumn<int>("atStep");
        for (const char* command :
             {"F2", "Ctrl+F2", "Shift+F2", "New game", "Delete", "Undo", "hinted deal"})
            for (int step : {1, 2})
                QTest::newRow(qPrintable(QString("%1 at step %2").arg(command).arg(step)))
                    << QString(command) << step;
    }
    void commandsDuringTheFlashesRunAtOnce()
    {
        QFETCH(QString, command);
        QFETCH(int, atStep);
        constexpr int set = 2;
        SetRandomSource([] { return 4 * 1000 + set; });
        BoxAnswerer answerer;
        QSignalSpy finished(Part<TFlashSequence>("Flashes"), &TFlashSequence::finished);
        game->Place(0, 16); // A clubs
        game->Place(4, 17); // K clubs
        steps.clear();
        finished.clear();
        bool ranInCheck = false;
        atFlashStep = [&](int step) {
            if (step != atStep)
                return;
            raw::ReleaseButtons();
            ranInCheck = !GameBoard()->Accepting();
            if (command == "F2")
                Key(XK_F2);
            else if (command == "Ctrl+F2")
                Key(XK_F2, {XK_Control_L});
            else if (command == "Shift+F2")
                Key(XK_F2, {XK_Shift_L});
            else if (command == "Delete")
                Key(XK_Delete);
            else if (command == "New game")
                Part<QAction>("New_game")->trigger();
            else if (command == "Undo")
                Part<QAction>("Cancel_Move")->trigger();
            else
                Part<QAction>("Prompt")->trigger();
        };
        // Q clubs: two pairs, a count that would bring the message.
        game->Place(8, 18);
        QVERIFY(ranInCheck);
        Handled();
        QCOMPARE(steps.size(), atStep);
        QCOMPARE(finished.count(), 0);
        QVERIFY(answerer.captions.isEmpty());
        QVERIFY(GameBoard()->Accepting());
        if (command == "Delete" || command == "Undo") {
            // The move being checked is taken back.
            QCOMPARE(int(Cell(18)->Code()), int(EmptySlot));
            QVERIFY(Cell(8)->Position() == HomePositions[8]);
            QCOMPARE(int(Cell(16)->Code()), 0);
            QCOMPARE(int(Cell(17)->Code()), 1);
            QVERIFY(!Part<QAction>("Cancel_Move")->isEnabled());
        } else if (command == "hinted deal") {
            for (const Hint& hint : HintSets[set])
                QCOMPARE(int(Cell(hint.GridCell)->Code()), int(hint.Card));
        } else {
            QVERIFY(atStart());
        }
        // Every cell shows its card upright, as the strip draws it.
        const QImage screen = shotClient();
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g) {
            const CellPosition p = HomePositions[g];
            QCOMPARE(screen.copy(p.Left, p.Top, layout::CardWidth, layout::CardHeight),
                     StripPicture(Cell(g)->Code()));
        }
        for (CellIndex h : {0, 4, 8}) {
            // Hand cells of the first column: covered on the right.
            const CellPosition p = HomePositions[h];
            const int visible = HomePositions[h + 1].Left - p.Left;
            if (IsCard(Cell(h)->Code()) && Cell(h)->Position() == p)
                QCOMPARE(screen.copy(p.Left, p.Top, visible, layout::CardHeight),
                         StripPicture(InitialDeal[h]).copy(0, 0, visible, layout::CardHeight));
        }
    }

    void aClickInTheLastPauseIsPlayedAfterTheCheck()
    {
        game->Place(0, 16);
        atFlashStep = [&](int step) {
            if (step != 4)
                return;
            // Sent, not waited for: it arrives as the last pause runs, once
            // the press that placed the card is let go of.
            raw::ReleaseButtons();
            raw::Move(game->CellPoint(15));
            raw::Button(Left, true);
            raw::Button(Left, false);
            raw::Send();
        };
        game->Place(4, 17);
        QVERIFY(QTest::qWaitFor([] { return Model().SelectedCell() == 15; }, xdisplay::WaitTime));
        QCOMPARE(steps.size(), 4);
        QVERIFY(GameBoard()->Accepting());
    }

    void rulesOpenBetweenTwoSteps()
    {
        game->Place(0, 16);
        atFlashStep = [&](int step) {
            if (step == 1)
                QTimer::singleShot(0, Part<QAction>("Rules"), &QAction::trigger);
        };
        game->Place(4, 17);
        QVERIFY(checkOver());
        QCOMPARE(steps.size(), 4);
        QVERIFY(Part<TRulesPicture>("Image1")->isVisible());
        QVERIFY(!Part<QMenu>("Game")->menuAction()->isEnabled());
        const QImage rules =
            Part<TRulesPicture>("Image1")->Picture().convertToFormat(QImage::Format_RGB32);
        QVERIFY(QTest::qWaitFor([&] { return shotClient() == rules.copy(0, 0, 602, 459); },
                                xdisplay::WaitTime));
        Click(game->CellPoint(3));
        QVERIFY(!Part<TRulesPicture>("Image1")->isVisible());
        QCOMPARE(shotCell(16), StripPicture(0));
        QCOMPARE(shotCell(17), StripPicture(1));
    }

    // The About dialog opened between two steps holds the check: no step is
    // shown while it is open, and what follows the check comes once it has
    // closed.
    void aboutOpenBetweenTwoStepsHoldsTheCheck_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("message") << false;
        QTest::newRow("restart") << true;
    }
    void aboutOpenBetweenTwoStepsHoldsTheCheck()
    {
        QFETCH(bool, restart);
        BoxAnswerer answerer;
        game->Place(0, 16); // A clubs
        if (restart) {
            game->Place(2, 18); // A hearts
            game->Place(5, 28); // K spades
            game->Place(1, 24); // A spades: three pairs
        } else {
            game->Place(4, 17); // K clubs: one pair
        }
        steps.clear();
        int stepsWhileOpen = -1;
        bool stillHeld = false;
        int boxesBeforeClose = -1;
        atFlashStep = [&](int step) {
            if (step == 2)
                QTimer::singleShot(0, Part<QAction>("Authors"), &QAction::trigger);
        };
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (!AboutDialog() || !AboutDialog()->isVisible() || !AboutDialog()->windowHandle() ||
                !AboutDialog()->windowHandle()->isExposed())
                return;
            closer.stop();
            // The player reads the dialog for longer than several steps
            // would take.
            const int shown = int(steps.size());
            Settle(4 * timing::FlashStep);
            stepsWhileOpen = int(steps.size()) == shown ? shown : -1;
            stillHeld = !GameBoard()->Accepting();
            boxesBeforeClose = int(answerer.captions.size());
            CloseWindow(AboutDialog()->winId());
        });
        closer.start(5);
        if (restart)
            game->Place(3, 20); // A diamonds: four pairs
        else
            game->Place(8, 18); // Q clubs: two pairs
        QVERIFY(QTest::qWaitFor([&] { return GameBoard()->Accepting() && !closer.isActive(); },
                                xdisplay::WaitTime));
        QCOMPARE(stepsWhileOpen, 2);
        QVERIFY(stillHeld);
        QCOMPARE(boxesBeforeClose, 0);
        QCOMPARE(steps.size(), restart ? 16 : 8);
        if (restart) {
            QVERIFY(QTest::qWaitFor([&] { return atStart(); }, xdisplay::WaitTime));
            QVERIFY(answerer.captions.isEmpty());
        } else {
            QVERIFY(
                QTest::qWaitFor([&] { return !answerer.captions.isEmpty(); }, xdisplay::WaitTime));
            QCOMPARE(answerer.captions, QStringList{"Ошибка!"});
            QCOMPARE(int(Cell(18)->Code()), 2);
        }
    }
};

QTEST_MAIN(TestGame)
#include "tst_game.moc"
