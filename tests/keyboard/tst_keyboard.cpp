// SPDX-License-Identifier: MIT
// Playing from the keyboard: where the focus goes, what the keys do to the
// game, and how the focus is drawn.
#include "GameFixture.h"
#include "core/KeyboardFocus.h"
#include "core/Palette.h"
#include "core/Random.h"

#include <QKeyEvent>
#include <QTest>

namespace
{

// The words the sequences may use for keys. Return and Enter are two entries because Qt reports
// the main key and the keypad key as different codes, and both have to act in the game.
const QMap<QString, Qt::Key> KeyNames{
    {"Tab", Qt::Key_Tab},       {"BackTab", Qt::Key_Backtab}, {"Left", Qt::Key_Left},
    {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},           {"Down", Qt::Key_Down},
    {"Space", Qt::Key_Space},   {"Return", Qt::Key_Return},   {"Enter", Qt::Key_Enter},
    {"Escape", Qt::Key_Escape},
};

// Gives a synthetic key the modifiers a real keyboard would send with it: Qt reports Shift+Tab as
// Key_Backtab with Shift held, and Key_Enter as a keypad key.
Qt::KeyboardModifiers modifiersOf(Qt::Key key)
{
    if (key == Qt::Key_Backtab)
        return Qt::ShiftModifier;
    if (key == Qt::Key_Enter)
        return Qt::KeypadModifier;
    return Qt::NoModifier;
}

// Where the window system sends a key: the focused widget, or the window.
QWidget* keyTarget(TForm1& form)
{
    // The answer changes as the focus moves, so it has to be asked again for each key. Until
    // something has the focus, focusWidget() is null and the form itself gets the key.
    return form.focusWidget() ? form.focusWidget() : &form;
}

// "Name" or "Name*n": the key, n times.
QList<Qt::Key> keysOf(const QString& word)
{
    // "Tab*17" splits into "Tab" and "17" and gives seventeen Tabs; a word without a star gives
    // one key.
    const QStringList parts = word.split('*');
    const int times = parts.size() > 1 ? parts[1].toInt() : 1;
    // The name is checked before the lookup, because operator[] on a const QMap returns a default
    // value for a missing key instead of failing.
    if (!KeyNames.contains(parts[0]))
        qFatal("unknown key %s", qPrintable(parts[0]));
    return QList<Qt::Key>(times, KeyNames[parts[0]]);
}

// The grid as one character a slot, row by row: '.' for an empty slot, the
// card's code in hexadecimal otherwise.
QString gridText(const GameModel& model)
{
    // Hexadecimal keeps each of the codes 0 to 15 to one character, so position n in the text is
    // cell 16 + n. Code 0 in cell 16 and code 4 in cell 17 read "04" followed by fourteen dots.
    QString text;
    for (const CardCode code : model.Grid())
        text += IsCard(code) ? QString::number(code, 16) : QStringLiteral(".");
    return text;
}

} // namespace

// Most cases are table rows: keySequences() starts a new game, hands the words of the row to
// play() one at a time, then compares focus, selection, grid, mark and rules picture with the row.
// The mark's pixels are tested on grabs of the client area, and the case of an empty hand calls
// MoveFocus() directly, without a game.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenPlatform(); }
    // An empty source is set once more at the end, so that none fixed by a hint word outlives the
    // tests.
    void cleanupTestCase() { SetRandomSource({}); }

    void keySequences_data();
    void keySequences();

    void markFramesTheFocusedCellOnly();

    void focusWithNoHandCardLeft_data();
    void focusWithNoHandCardLeft();

private:
    // Plays one word of a sequence; see keySequences_data.
    void play(GameFixture& game, const QString& word);
};

// The kinds of word are tried in turn, and whatever is not a click, the rules or a hint is read as
// keys. A misspelt word therefore ends in the qFatal() of keysOf().
void TestKeyboard::play(GameFixture& game, const QString& word)
{
    TForm1& form = *game.form;
    if (word.startsWith("click:")) {
        // A real press where the cell shows, routed by the window.
        const CellIndex cell = word.mid(6).toInt();
        // The point is 10 pixels from the card's left edge because the cards of a hand row overlap
        // and only a left strip shows of those before the last.
        QTest::mouseClick(Cell(cell), Qt::LeftButton, {}, QPoint(10, 40));
    } else if (word == "rules") {
        Part<QAction>("Rules")->trigger();
    } else if (word.startsWith("hint:")) {
        const int set = word.mid(5).toInt();
        // Every draw returns the same number while the hint is dealt, which makes the outcome
        // repeatable. The source is emptied again straight after the trigger.
        SetRandomSource([set] { return set; });
        Part<QAction>("Prompt")->trigger();
        SetRandomSource({});
    } else {
        // "First+Later": the keys after the first arrive while the first
        // key's press is being played out, as keys typed during the flashes.
        QStringList parts = word.split('+');
        // These keys must be queued before the first one is clicked, since keyClick() returns only
        // when the press has been handled. Their target is the widget focused at this moment, not
        // the one focused later. The queue takes ownership of the events.
        for (const QString& later : parts.mid(1))
            for (const Qt::Key key : keysOf(later))
                QCoreApplication::postEvent(keyTarget(form),
                                            new QKeyEvent(QEvent::KeyPress, key, modifiersOf(key)));
        // The target is looked up for each key: in "Tab*17" the first Tab goes to the form and the
        // later ones to whatever the previous Tab focused.
        for (const Qt::Key key : keysOf(parts[0]))
            QTest::keyClick(keyTarget(form), key, modifiersOf(key));
    }
    // Keys left over act now, during the check a placement started, not in
    // the next word; the next word comes once the check is over.
    QCoreApplication::sendPostedEvents();
    // Keeps processing events until the board takes input again, and fails the test if that does
    // not happen within QTRY_VERIFY's time limit.
    QTRY_VERIFY(GameBoard()->Accepting());
}

// In the focused and selected columns -1 means no cell. The values of a row must follow the order
// of the columns below.
void TestKeyboard::keySequences_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("rules");

    // Cell i of the hand stands in row i / 4, column i % 4 and starts with
    // card 4 * (i % 4) + i / 4. Hint set 3 takes cells 0, 6 and 10 out.
    const QString empty(16, '.');
    // Cells 0, 6 and 10 hold cards 0, 9 and a, which the hint puts at positions 15, 2 and 11 of
    // the grid, that is in cells 31, 18 and 27.
    const QString hinted = "..9........a...0";
    // Cell 0 placed on the grid's first slot, then cell 1 beside it: the
    // two aces clash.
    const QString placeFirst = "Tab Space Right*4 Space";
    // From slot 16 Left*3 goes over 3 and 2 to 1, Space selects that card, and Right*4 goes over
    // 2, 3 and 16 to 17. The Space that places it is left to each row, so that keys can be joined
    // to it with a plus.
    const QString clash = placeFirst + " Left*3 Space Right*4";
    const QString twoAces = "04..............";

    QTest::newRow("nothing yet") << "" << -1 << -1 << empty << false << false;

    QTest::newRow("first Tab") << "Tab" << 0 << -1 << empty << true << false;
    // The first key only brings the focus in, whatever its direction, so Shift+Tab starts at cell
    // 0 and not at 31.
    QTest::newRow("first Shift+Tab") << "BackTab" << 0 << -1 << empty << true << false;
    QTest::newRow("first arrow") << "Left" << 0 << -1 << empty << true << false;
    QTest::newRow("first Tab, first hand card gone")
        << "hint:3 Tab" << 1 << -1 << hinted << true << false;

    QTest::newRow("Tab through the hand") << "Tab*16" << 15 << -1 << empty << true << false;
    QTest::newRow("Tab into the grid") << "Tab*17" << 16 << -1 << empty << true << false;
    // There are 32 cells: the first Tab reaches cell 0 and the other 32 go once round.
    QTest::newRow("Tab wraps") << "Tab*33" << 0 << -1 << empty << true << false;
    QTest::newRow("Shift+Tab wraps") << "Tab BackTab" << 31 << -1 << empty << true << false;
    QTest::newRow("Shift+Tab back") << "Tab*3 BackTab" << 1 << -1 << empty << true << false;
    // The focus visits 1, 2, 3, 4, 5 and then 7, as cells 0 and 6 are gone.
    QTest::newRow("Tab skips gone cards") << "hint:3 Tab*6" << 7 << -1 << hinted << true << false;
    QTest::newRow("Shift+Tab skips, wrapping")
        << "hint:3 Tab BackTab" << 31 << -1 << hinted << true << false;

    QTest::newRow("right in the hand") << "Tab Right*3" << 3 << -1 << empty << true << false;
    QTest::newRow("right into the grid")
        << "Tab Down Right*4" << 20 << -1 << empty << true << false;
    // Cell 19 is reached after seven steps (1, 2, 3, 16, 17, 18, 19) and the last two do nothing:
    // arrows stop at an edge where Tab wraps.
    QTest::newRow("right edge") << "Tab Right*9" << 19 << -1 << empty << true << false;
    QTest::newRow("left back into the hand")
        << "Tab Down Right*4 Left" << 7 << -1 << empty << true << false;
    QTest::newRow("left edge") << "Tab Left" << 0 << -1 << empty << true << false;
    QTest::newRow("top edge") << "Tab Right*5 Up" << 17 << -1 << empty << true << false;
    QTest::newRow("bottom edge, hand") << "Tab Down*4" << 12 << -1 << empty << true << false;
    QTest::newRow("bottom edge, grid")
        << "Tab Right*4 Down*5" << 28 << -1 << empty << true << false;
    // Down from cell 2 passes both 6 and 10, which are gone, and stops at 14.
    QTest::newRow("down skips gone cards")
        << "hint:3 Tab Right Down" << 14 << -1 << hinted << true << false;
    QTest::newRow("up skips gone cards")
        << "hint:3 Tab Right Down Up" << 2 << -1 << hinted << true << false;
    QTest::newRow("left skips gone cards")
        << "hint:3 Tab Down Right Left" << 5 << -1 << hinted << true << false;
    QTest::newRow("right skips gone cards")
        << "hint:3 Tab Down Right" << 7 << -1 << hinted << true << false;
    QTest::newRow("edge past a gone card")
        << "hint:3 Tab Left" << 1 << -1 << hinted << true << false;
    // A hinted deal that takes the focused card away moves the focus where
    // the first key would; one that leaves it moves nothing.
    QTest::newRow("hint takes the focused card")
        << "Tab Down Right*2 hint:3" << 1 << -1 << hinted << true << false;
    // The click had focused cell 6 without a mark, so the focus moves to 1 and stays unmarked.
    QTest::newRow("hint takes a clicked card")
        << "click:6 hint:3" << 1 << -1 << hinted << false << false;
    QTest::newRow("hint leaves the focused card")
        << "Tab Right hint:3" << 1 << -1 << hinted << true << false;
    QTest::newRow("hint leaves a slot focused")
        << "Tab Right*5 hint:3" << 17 << -1 << hinted << true << false;

    QTest::newRow("Space selects") << "Tab Space" << 0 << 0 << empty << true << false;
    QTest::newRow("Return selects") << "Tab Right Return" << 1 << 1 << empty << true << false;
    QTest::newRow("Enter selects") << "Tab Down Enter" << 4 << 4 << empty << true << false;
    QTest::newRow("a second card leaves the first selected")
        << "Tab Space Right Space" << 1 << 0 << empty << true << false;
    QTest::newRow("placed, the focus stays on the slot")
        << placeFirst << 16 << -1 << "0..............." << true << false;
    QTest::newRow("a placed card's place is skipped")
        << placeFirst + " Left*4" << 1 << -1 << "0..............." << true << false;
    // Card 1 is selected and carried to the taken slot 16; Space there ends the selection and the
    // card stays in the hand.
    QTest::newRow("Space on an occupied slot drops")
        << placeFirst + " Left*3 Space Right*3 Space" << 16 << -1 << "0..............." << true
        << false;

    QTest::newRow("Escape drops") << "Tab Space Escape" << 0 << -1 << empty << true << false;
    QTest::newRow("Escape with nothing selected")
        << "Tab Escape" << 0 << -1 << empty << true << false;
    QTest::newRow("Escape, then nothing to place")
        << "Tab Space Escape Right*4 Space" << 16 << -1 << empty << true << false;
    QTest::newRow("Escape before any focus") << "Escape" << -1 << -1 << empty << false << false;

    QTest::newRow("a click moves the focus, unmarked")
        << "Tab click:5" << 5 << 5 << empty << false << false;
    QTest::newRow("the next key marks it again")
        << "Tab click:5 Right" << 6 << 5 << empty << true << false;
    QTest::newRow("a click then Space places")
        << "click:0 Right*4 Space" << 16 << -1 << "0..............." << true << false;

    QTest::newRow("rules over a focus") << "Tab rules" << 0 << -1 << empty << true << true;
    QTest::newRow("rules: Tab does nothing") << "Tab rules Tab" << 0 << -1 << empty << true << true;
    QTest::newRow("rules: arrows do nothing")
        << "Tab rules Right Down" << 0 << -1 << empty << true << true;
    QTest::newRow("rules: Enter only hides them")
        << "Tab rules Enter" << 0 << -1 << empty << true << false;
    // The key is used up by hiding the picture: were it passed on, cell 0 would end up selected.
    QTest::newRow("rules: Space only hides them")
        << "Tab rules Space" << 0 << -1 << empty << true << false;
    QTest::newRow("rules: Return only hides them")
        << "Tab rules Return" << 0 << -1 << empty << true << false;
    QTest::newRow("rules: Escape hides them, selection kept")
        << "Tab Space rules Escape" << 0 << 0 << empty << true << false;
    QTest::newRow("rules before any focus") << "rules Space" << -1 << -1 << empty << false << false;

    QTest::newRow("a clash flashes") << clash + " Space" << 17 << -1 << twoAces << true << false;
    // If the keys got through, the focus would go over 16 and 3 to 2 and select that card. It must
    // still be on 17 with nothing selected.
    QTest::newRow("flashes: arrows and Space turned away")
        << clash + " Space+Left*3+Space" << 17 << -1 << twoAces << true << false;
    // Fourteen steps back from 17 would reach cell 3, again a card that the last Space could
    // select.
    QTest::newRow("flashes: Tab turned away")
        << clash + " Space+BackTab*14+Space" << 17 << -1 << twoAces << true << false;
    QTest::newRow("flashes: Return turned away")
        << clash + " Space+Left*3+Return" << 17 << -1 << twoAces << true << false;
    // The same keys as separate words do act, because play() waits for the check to finish between
    // words.
    QTest::newRow("after the flashes keys work")
        << clash + " Space Left*3 Space" << 2 << 2 << twoAces << true << false;
}

void TestKeyboard::keySequences()
{
    QFETCH(QString, moves);
    QFETCH(int, focused);
    QFETCH(int, selected);
    QFETCH(QString, grid);
    QFETCH(bool, marked);
    QFETCH(bool, rules);

    // A new game for each row, so no row depends on what an earlier one left behind.
    GameFixture game;
    for (const QString& word : moves.split(' ', Qt::SkipEmptyParts))
        play(game, word);

    QCOMPARE(GameBoard()->FocusedCell(), focused);
    QCOMPARE(Model().SelectedCell(), selected);
    QCOMPARE(gridText(Model()), grid);
    QCOMPARE(GameBoard()->FocusMarkShown(), marked);
    QCOMPARE(Part<TRulesPicture>("Image1")->isVisible(), rules);
    QCOMPARE(Model().Broken(), nullptr);
    // The card widgets must agree with the model: only the selected cell's card may show as
    // selected, and none when the row says -1.
    for (TCard* card : Cells())
        QCOMPARE(card->Selected(), card->Cell == selected);
}

void TestKeyboard::markFramesTheFocusedCellOnly()
{
    GameFixture game;
    TForm1& form = *game.form;
    QWidget* client = form.Client();
    const QImage before = client->grab().toImage();

    QTest::keyClick(&form, Qt::Key_Tab);
    // The second key moves the mark on from the first card, so a trace left at that card's left
    // edge would count as a change off the ring.
    QTest::keyClick(keyTarget(form), Qt::Key_Right);
    const QImage marked = client->grab().toImage();
    // Every changed pixel lies in a two-pixel ring round the second hand
    // card, and the ring shows both the black and the yellow.
    const QRect cell = Cell(1)->geometry();
    // The band allowed to change reaches from two pixels outside the cell's edge to two inside it:
    // for a 71 by 96 card, 75 by 100 less the inner 67 by 92.
    const QRect outer = cell.adjusted(-2, -2, 2, 2);
    bool black = false, yellow = false;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QRgb now = marked.pixel(x, y);
            const bool ring = outer.contains(x, y) && !cell.adjusted(2, 2, -2, -2).contains(x, y);
            if (!ring) {
                if (now != before.pixel(x, y))
                    QFAIL(qPrintable(QString("pixel %1,%2 changed off the ring").arg(x).arg(y)));
                continue;
            }
            // Rebuilding the colour with qRgb() sets the alpha to full, so only red, green and
            // blue are compared.
            black = black || qRgb(qRed(now), qGreen(now), qBlue(now)) == qRgb(0, 0, 0);
            yellow = yellow || qRgb(qRed(now), qGreen(now), qBlue(now)) == qRgb(255, 255, 0);
        }
    QVERIFY(black && yellow);
    // The ring's outer edge is drawn all round.
    for (const QPoint corner :
         {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()})
        QVERIFY(marked.pixel(corner) != before.pixel(corner));

    // A press of the mouse puts the board back as a mouse player sees it.
    QTest::mouseClick(Cell(20), Qt::LeftButton, {}, QPoint(10, 40));
    QCOMPARE(GameBoard()->FocusedCell(), 20);
    // Cell 20 is an empty slot and nothing is selected, so the press moves the focus without
    // drawing anything. Equal pictures also show that the ring round cell 1 is gone.
    QCOMPARE(client->grab().toImage(), before);
}

void TestKeyboard::focusWithNoHandCardLeft_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("to");

    // The moves are stored as int in the table and cast back to FocusMove in the test.
    const int next = int(FocusMove::Next), previous = int(FocusMove::Previous),
              left = int(FocusMove::Left), right = int(FocusMove::Right);
    QTest::newRow("first focus is the grid's first slot") << -1 << next << 16;
    QTest::newRow("first arrow too") << -1 << right << 16;
    QTest::newRow("Tab wraps within the grid") << 31 << next << 16;
    QTest::newRow("Shift+Tab wraps within the grid") << 16 << previous << 31;
    // Cells 7 to 4 lie to the left in the same row, but with no cards there the focus has nowhere
    // to go.
    QTest::newRow("left from the grid's edge stays") << 20 << left << 20;
    // Starting from a cell that no longer has a card is allowed: Right passes 6 and 7, gone too,
    // and lands on 20.
    QTest::newRow("a place left without its card") << 5 << right << 20;
}

void TestKeyboard::focusWithNoHandCardLeft()
{
    QFETCH(int, from);
    QFETCH(int, move);
    QFETCH(int, to);
    // A value-initialised HandPresence stands for a hand without a single card.
    QCOMPARE(MoveFocus(from, FocusMove(move), HandPresence{}), to);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
