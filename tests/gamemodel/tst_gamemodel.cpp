// SPDX-License-Identifier: MIT
// The game model on its own: presses, placements and what follows them, undo,
// new game and the hinted deal, as tables of scripted games; and a long random
// walk over every operation that checks the model's invariant at each step.
#include "Solution.h"
#include "core/GameModel.h"

#include <QStringList>
#include <QTest>

#include <random>

namespace
{

// A script is a list of steps, separated by spaces:
//   L5  R5  M5   a left, right or middle press on cell 5
//   5>16         card 5 placed on cell 16: a left press on the card's hand
//                cell, then one on the slot
//   U  N  H2     undo, new game, the hinted deal with set 2
struct Played {
    GameModel model;
    // The answer to the latest press only: undo, new game and the hinted deal leave it as it was,
    // so a test that reads it should end its script with a press or a placement.
    PressResult last;
    QString broken; // the first step after which the invariant failed
};

// Runs the script on a fresh model and asks for the invariant after each step. A broken invariant
// does not stop the run, so the caller has to look at broken before it relies on the rest.
Played play(const QString& script)
{
    Played p;
    auto press = [&p](CellIndex cell, MouseButton button) { p.last = p.model.Press(cell, button); };
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The placement form is looked for first, as it starts with a digit and not a letter. The
        // split drops empty parts, so reading step[0] further down always finds a character.
        if (step.contains(QLatin1Char('>'))) {
            // The number on the left is a card code, not a cell: "1>17" presses hand cell 4, the
            // home of card 1, and then cell 17. The second press overwrites the first one's
            // result, so last tells about the slot.
            const auto card = static_cast<CardCode>(step.section(QLatin1Char('>'), 0, 0).toInt());
            press(HomeCellOf(card), MouseButton::Left);
            press(step.section(QLatin1Char('>'), 1).toInt(), MouseButton::Left);
        } else if (step[0] == QLatin1Char('L')) {
            press(step.mid(1).toInt(), MouseButton::Left);
        } else if (step[0] == QLatin1Char('R')) {
            press(step.mid(1).toInt(), MouseButton::Right);
        } else if (step[0] == QLatin1Char('M')) {
            press(step.mid(1).toInt(), MouseButton::Middle);
        } else if (step == QLatin1String("U")) {
            p.model.Undo();
        } else if (step == QLatin1String("N")) {
            p.model.NewGame();
        } else if (step[0] == QLatin1Char('H')) {
            p.model.HintedDeal(step.mid(1).toInt());
        } else {
            // A misspelt step is a mistake in the table and not in the model, so the whole run is
            // aborted instead of one row failing.
            qFatal("bad step %s", qPrintable(step));
        }
        // Broken() gives null while the invariant holds. Only the first failure is kept, since
        // later ones may merely follow from it.
        if (const char* why = p.model.Broken(); why && p.broken.isEmpty())
            p.broken = step + QLatin1String(": ") + QLatin1String(why);
    }
    return p;
}

// Every card of the solution, placed in grid order, as a script.
QString solutionScript(int upTo = GridCells)
{
    QStringList steps;
    // upTo is a number of cells and not a last cell: with GridCells - 2, cells 16 to 29 are filled
    // and 30 and 31 stay empty.
    for (CellIndex g = FirstGridCell; g < FirstGridCell + upTo; ++g)
        steps << QStringLiteral("%1>%2").arg(SolutionCard(g)).arg(g);
    return steps.join(QLatin1Char(' '));
}

// The cards by name, to keep the tables readable.
constexpr int AceClubs = 0, KingClubs = 1, QueenClubs = 2, JackClubs = 3;
// Codes run suit by suit in steps of four, with the rank in the remainder: 14 is 3 * 4 + 2, a
// queen of the fourth suit, and shares its remainder with codes 2 and 6.
constexpr int AceSpades = 4, QueenSpades = 6, AceHearts = 8, QueenDiamonds = 14;

using Kind = PressResult::Kind;
using Answer = PressResult::Answer;

} // namespace

// Lets the two enums be columns of the data tables, whose values are stored as variants. The macro
// has to stand outside any namespace and ahead of the tables that use it.
Q_DECLARE_METATYPE(PressResult::Kind)
Q_DECLARE_METATYPE(PressResult::Answer)

class TestGameModel : public QObject
{
    Q_OBJECT
private slots:
    void startsAsDealt()
    {
        const GameModel model;
        for (CellIndex i = 0; i < CellCount; ++i) {
            QCOMPARE(model.Code(i), StartCode(i));
            QVERIFY(model.Position(i) == HomePositions[i]);
        }
        QCOMPARE(model.SelectedCell(), -1);
        QCOMPARE(model.SelectedCode(), Blank);
        QVERIFY(model.LastMove() == LastMoveRecord{});
        QVERIFY(!model.UndoAvailable());
        QCOMPARE(model.ConflictCount(), 0);
        QCOMPARE(model.Broken(), nullptr);
    }

    // What the last press did and where it leaves the game.
    void press_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("undo");

        QTest::newRow("a hand card is selected") << "L5" << Kind::Selected << 5 << false;
        // The four presses meet a hand card, a card on the grid and an empty slot. A left press on
        // cell 3 would have taken undo away, so undo still being there shows that the button is
        // looked at first.
        QTest::newRow("right and middle presses change nothing, not even undo")
            << "0>16 R3 M3 R16 M20" << Kind::Ignored << -1 << true;
        QTest::newRow("another hand card keeps the first selection")
            << "L5 L6" << Kind::Held << 5 << false;
        QTest::newRow("the selected card pressed again stays selected")
            << "L5 L5" << Kind::Held << 5 << false;
        QTest::newRow("a hand card press takes undo away even when it selects nothing")
            << "0>16 L5 L6" << Kind::Held << 5 << false;
        // The first press on 16 finds nothing selected and is ignored. Pressing 5 selects and
        // takes undo away, and the second press on 16 drops the selection without bringing undo
        // back, hence false.
        QTest::newRow("a grid card drops the selection, undo as it was")
            << "0>16 L16 L5 L16" << Kind::Dropped << -1 << false;
        // This row and the next rest on hint set 0 blanking hand cell 14, and this one also on
        // cell 5 keeping its card. If that set changes, the cells have to be chosen anew.
        QTest::newRow("a blank hand cell drops the selection")
            << "H0 L5 L14" << Kind::Dropped << -1 << false;
        QTest::newRow("a blank hand cell with nothing selected does nothing")
            << "H0 L14" << Kind::Ignored << -1 << false;
        QTest::newRow("an empty slot with nothing selected leaves undo available")
            << "0>16 L20" << Kind::Ignored << -1 << true;
        QTest::newRow("a grid card with nothing selected does nothing")
            << "0>16 L16" << Kind::Ignored << -1 << true;
        QTest::newRow("a placement clears the selection and makes undo available")
            << "0>21" << Kind::Placed << -1 << true;
        // Cell 0 still holds its card's code after the placement, but its position is now that of
        // slot 21. A press on it must therefore not select the card a second time.
        QTest::newRow("a placed card's hand cell under its slot is out of reach")
            << "0>21 L0" << Kind::Ignored << -1 << true;
        QTest::newRow("the winning placement cannot be undone")
            << solutionScript() << Kind::Placed << -1 << false;
    }
    void press()
    {
        QFETCH(QString, script);
        QFETCH(Kind, kind);
        QFETCH(int, selected);
        QFETCH(bool, undo);
        const Played p = play(script);
        QVERIFY2(p.broken.isEmpty(), qPrintable(p.broken));
        QCOMPARE(p.last.What, kind);
        QCOMPARE(p.model.SelectedCell(), selected);
        // The selected code has to agree with the selected cell: Blank when the cell is -1,
        // otherwise the code that cell holds.
        QCOMPARE(p.model.SelectedCode(), selected < 0 ? Blank : p.model.Code(selected));
        QCOMPARE(p.model.UndoAvailable(), undo);
    }

    // What a placement's check finds and what follows it.
    void placement_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("count");
        QTest::addColumn<Answer>("then");
        QTest::addColumn<bool>("solved");
        QTest::addColumn<bool>("undo");

        QTest::newRow("first card on an empty grid")
            << "0>21" << 0 << Answer::Nothing << false << true;
        // An empty slot does not part two cards: 16 and 18 still clash by suit across 17.
        QTest::newRow("two clubs with an empty slot between")
            << QStringLiteral("%1>16 %2>18").arg(AceClubs).arg(KingClubs) << 1 << Answer::Nothing
            << false << true;
        // Cells 17 and 29 are three rows of four apart, so they share a column. The codes 2 and 14
        // differ in suit and clash by rank alone.
        QTest::newRow("two queens in a column")
            << QStringLiteral("%1>17 %2>29").arg(QueenClubs).arg(QueenDiamonds) << 1
            << Answer::Nothing << false << true;
        QTest::newRow("one suit on a diagonal")
            << QStringLiteral("%1>16 %2>21 %3>26").arg(AceClubs).arg(KingClubs).arg(QueenClubs) << 0
            << Answer::Nothing << false << true;
        // The pairs are 16-17 and 17-18; 16-18 is not counted on its own. The one pair found by
        // the placement before is not added either, as each check starts its count afresh.
        QTest::newRow("three clubs in a row: the message, the cards stay")
            << QStringLiteral("%1>16 %2>17 %3>18").arg(AceClubs).arg(KingClubs).arg(QueenClubs) << 2
            << Answer::Message << false << true;
        // The ace of clubs clashes by rank with 17 and by suit with 18, yet only the nearer pair
        // counts. The cards at 17 and 18 share neither suit nor rank.
        QTest::newRow("a rank clash stops the row before the suit clash")
            << QStringLiteral("%1>16 %2>17 %3>18").arg(AceClubs).arg(AceHearts).arg(KingClubs) << 1
            << Answer::Nothing << false << true;
        QTest::newRow("row pair, then column pair of one cell")
            << QStringLiteral("%1>16 %2>17 %3>20").arg(AceClubs).arg(KingClubs).arg(AceHearts) << 2
            << Answer::Message << false << true;
        // The message belongs to a count of exactly two. Here 16-17, 17-18 and 18-19 make three,
        // which is too many for the message and too few for a restart.
        QTest::newRow("a count of three brings nothing more")
            << QStringLiteral("%1>16 %2>17 %3>18 %4>19")
                   .arg(AceClubs)
                   .arg(KingClubs)
                   .arg(QueenClubs)
                   .arg(JackClubs)
            << 3 << Answer::Nothing << false << true;
        // The three row pairs and the aces at 16 and 20 make four. The model only answers Restart:
        // the cards stay and undo remains until the caller starts the new game.
        QTest::newRow("four or more restart, with no message")
            << QStringLiteral("%1>16 %2>17 %3>18 %4>19 %5>20")
                   .arg(AceClubs)
                   .arg(KingClubs)
                   .arg(QueenClubs)
                   .arg(JackClubs)
                   .arg(AceSpades)
            << 4 << Answer::Restart << false << true;
        // Cell 31 shares no row or column with 16 or 17, so the one pair counted is the old one: a
        // check goes over the whole grid and not just the lines of the new card.
        QTest::newRow("a conflict left on the grid counts again")
            << QStringLiteral("%1>16 %2>17 %3>31").arg(AceClubs).arg(KingClubs).arg(QueenSpades)
            << 1 << Answer::Nothing << false << true;
        QTest::newRow("a second conflict next to one left brings the message")
            << QStringLiteral("%1>16 %2>17 %3>30 %4>31")
                   .arg(AceClubs)
                   .arg(KingClubs)
                   .arg(AceSpades)
                   .arg(QueenSpades)
            << 2 << Answer::Message << false << true;
        // The deal itself runs no check, so a clash involving its cards shows up only now. The row
        // needs set 2 to leave cell 17 empty and the king of clubs in the hand.
        QTest::newRow("hinted cards are first checked by the next placement")
            << QStringLiteral("H2 %1>17").arg(KingClubs) << 1 << Answer::Nothing << false << true;
        QTest::newRow("the grid solved")
            << solutionScript() << 0 << Answer::Nothing << true << false;
    }
    void placement()
    {
        QFETCH(QString, script);
        QFETCH(int, count);
        QFETCH(Answer, then);
        QFETCH(bool, solved);
        QFETCH(bool, undo);
        const Played p = play(script);
        QVERIFY2(p.broken.isEmpty(), qPrintable(p.broken));
        QCOMPARE(p.last.What, Kind::Placed);
        QCOMPARE(p.model.ConflictCount(), count);
        // Each counted pair must also be handed out for flashing, so the list and the count may
        // not drift apart.
        QCOMPARE(int(p.last.Flashes.size()), count);
        QCOMPARE(p.last.Then, then);
        QCOMPARE(p.last.Solved, solved);
        QCOMPARE(p.model.UndoAvailable(), undo);
        // A placement is never refused: the card stays where it was put.
        const CellIndex target = p.last.Target;
        QCOMPARE(p.model.Code(target), p.model.Code(p.last.Source));
        QVERIFY(p.model.Position(p.last.Source) == HomePositions[target]);
    }

    void aFullGridWithAConflictIsNoWin()
    {
        // The solution with its last two cards swapped along the bottom row.
        QString script = solutionScript(GridCells - 2);
        // The card of 30 goes to 31 and the other way round. The row keeps its four cards, but
        // each of the two columns now has a card whose suit and rank it already holds, so a
        // conflict is certain.
        script += QStringLiteral(" %1>31 %2>30").arg(SolutionCard(30)).arg(SolutionCard(31));
        const Played p = play(script);
        QVERIFY2(p.broken.isEmpty(), qPrintable(p.broken));
        QVERIFY(GridFull(p.model.Grid()));
        QVERIFY(p.model.ConflictCount() > 0);
        QVERIFY(!p.last.Solved);
        QVERIFY(p.model.UndoAvailable());
    }

    // Both pairs start at cell 16, so their order shows that the row partner comes before the
    // column partner.
    void flashesComeInScanOrder()
    {
        const Played p =
            play(QStringLiteral("%1>16 %2>17 %3>20").arg(AceClubs).arg(KingClubs).arg(AceHearts));
        QCOMPARE(p.last.Flashes.size(), std::size_t(2));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument.
        QVERIFY((p.last.Flashes[0] == ConflictPair{16, 17}));
        QVERIFY((p.last.Flashes[1] == ConflictPair{16, 20}));
    }

    void undoTakesTheLastPlacementBackWithoutACheck()
    {
        Played p = play(QStringLiteral("%1>16 %2>17").arg(AceClubs).arg(KingClubs));
        QCOMPARE(p.model.ConflictCount(), 1);
        // A copy, so that it can be compared with the model's own record after the undo.
        const LastMoveRecord move = p.model.LastMove();
        QCOMPARE(move.SourceCell, HomeCellOf(KingClubs));
        QCOMPARE(move.TargetCell, 17);
        // The record keeps what the slot held before the card came, which is what undo puts back.
        QCOMPARE(move.TargetCode, EmptySlot);
        p.model.Undo();
        QCOMPARE(p.model.Broken(), nullptr);
        QVERIFY(p.model.Position(move.SourceCell) == HomePositions[move.SourceCell]);
        QCOMPARE(p.model.Code(17), EmptySlot);
        QCOMPARE(p.model.Code(16), CardCode(AceClubs));
        QCOMPARE(p.model.ConflictCount(), 1); // no check ran
        QVERIFY(!p.model.UndoAvailable());
        // Undo leaves the record in place and only withdraws its availability. The second undo
        // below must go by that, or it would act on the same move again.
        QVERIFY(p.model.LastMove() == move);
        // A second undo before the next placement changes nothing.
        p.model.Undo();
        QCOMPARE(p.model.Code(16), CardCode(AceClubs));
        QVERIFY(p.model.Position(HomeCellOf(AceClubs)) == HomePositions[16]);
    }

    void newGameRestoresTheDealWhateverCameBefore()
    {
        // The three starts are a hinted deal with blanked hand cells, a solved grid that undo no
        // longer touches, and a plain game with two cards down.
        for (const QString& before :
             {QStringLiteral("H1 L5"), solutionScript(), QStringLiteral("0>16 1>17")}) {
            Played p = play(before);
            p.model.NewGame();
            for (CellIndex i = 0; i < CellCount; ++i) {
                QCOMPARE(p.model.Code(i), StartCode(i));
                QVERIFY(p.model.Position(i) == HomePositions[i]);
            }
            QCOMPARE(p.model.SelectedCell(), -1);
            QVERIFY(!p.model.UndoAvailable());
        }
    }

    void hintedDealShowsItsSetAndBlanksTheHand()
    {
        for (int set = 0; set < HintSetCount; ++set) {
            // The press on cell 3 comes first so that the deal has a selection to clear.
            const Played p = play(QStringLiteral("L3 H%1").arg(set));
            QVERIFY2(p.broken.isEmpty(), qPrintable(p.broken));
            int onGrid = 0;
            for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g)
                onGrid += p.model.Code(g) != EmptySlot;
            // Together with the three hints checked below, this rules out any other card on the
            // grid.
            QCOMPARE(onGrid, 3);
            for (const Hint& hint : HintSets[set]) {
                QCOMPARE(p.model.Code(hint.GridCell), hint.Card);
                const CellIndex hand = HomeCellOf(hint.Card);
                QCOMPARE(p.model.Code(hand), Blank);
                // A blanked hand cell stays at its home place, unlike the cell of a placed card,
                // which moves to the slot.
                QVERIFY(p.model.Position(hand) == HomePositions[hand]);
            }
            QCOMPARE(p.model.SelectedCell(), -1);
            QVERIFY(!p.model.UndoAvailable());
        }
    }

    // The invariant holds whatever the order of operations.
    void randomWalkKeepsTheInvariant()
    {
        // A fixed seed makes a failing walk repeat with the same library, so the step number in
        // the failure message is enough to find it again.
        std::mt19937 random(20261217);
        auto pick = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        GameModel model;
        int placements = 0;
        for (int step = 0; step < 200000; ++step) {
            // Out of 100, 0 to 79 press, 80 to 94 undo, 95 to 97 start a new game and 98 and 99
            // deal hints. Resets are kept rare so that the grid has time to fill.
            const int op = pick(100);
            if (op < 80) {
                const MouseButton button = pick(10) == 0 ? MouseButton::Right : MouseButton::Left;
                const PressResult r = model.Press(pick(CellCount), button);
                placements += r.What == PressResult::Placed;
                // Three restarts in four are carried out; the fourth is passed over, so that the
                // walk also goes on from a grid with four or more conflicts.
                if (r.Then == PressResult::Restart && pick(4) != 0)
                    model.NewGame();
            } else if (op < 95) {
                model.Undo();
            } else if (op < 98) {
                model.NewGame();
            } else {
                model.HintedDeal(pick(HintSetCount));
            }
            if (const char* why = model.Broken())
                QFAIL(qPrintable(QStringLiteral("step %1: %2").arg(step).arg(why)));
        }
        // Guards against a walk that passes because its presses hardly ever place a card.
        QVERIFY(placements > 1000);
    }
};

// The model needs no window, so these tests run without a display.
QTEST_GUILESS_MAIN(TestGameModel)
#include "tst_gamemodel.moc"
