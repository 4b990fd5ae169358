// SPDX-License-Identifier: MIT
// What assistive technologies are told about the board, the menus, the rules
// picture, the banner and the About dialog, and what the cells' actions do.
#include "GameFixture.h"
#include "MessageBoxes.h"
#include "Solution.h"
#include "about/Title.h"
#include "about/Unit2.h"
#include "celebration/Banner.h"
#include "core/CardNames.h"
#include "core/Random.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace
{

// Reads the running game as a screen reader would, by asking Qt for the accessible interface of
// live widgets and menu commands and comparing names, states and actions with fixed texts or with
// the model. Tests that need a game build a GameFixture of their own, and helpers such as Cell,
// Model and Part then reach that game without being handed it. Cell actions only post their press,
// so actOn runs the posted events and waits for the board to accept input before the next step.
// Interfaces belong to Qt's cache and are not deleted here.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The object must have an accessible interface, as the result is used unchecked.
QString nameOf(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

// The interface a menu presents for one of its commands.
QAccessibleInterface* menuCommand(QAction* item)
{
    // The action's parent must be the menu that shows it.
    QAccessibleInterface* menu = accessible(item->parent());
    // Matched by object and not by caption, so that the caption itself can be tested. A command
    // the menu does not present gives null.
    for (int i = 0; i < menu->childCount(); ++i)
        if (menu->child(i)->object() == item)
            return menu->child(i);
    return nullptr;
}

// Asks for a cell's one action, then lets the event loop carry it out.
void actOn(CellIndex cell)
{
    QAccessibleActionInterface* action = accessible(Cell(cell))->actionInterface();
    // This only posts the press; the next line delivers it. If the press opens a modal message
    // box, delivery does not return until the box is answered.
    action->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    // A placement's check runs on until its flashes are over.
    QTRY_VERIFY(GameBoard()->Accepting());
}

// The board as the model holds it and as it reads.
struct Snapshot {
    std::array<CardCode, CellCount> codes{};
    std::array<CellPosition, CellCount> positions{};
    // In cell order, so names[16] is the first grid cell.
    QStringList names;
    // -1 means that no card is selected.
    CellIndex selected = -1;
    bool undo = false;
    // Compares every member, so a field added later takes part without further work.
    bool operator==(const Snapshot&) const = default;
};

// Takes codes and positions from the model and names from the accessible interfaces, so a
// difference on either side shows up in the comparison.
Snapshot snapshot()
{
    Snapshot s;
    for (CellIndex i = 0; i < CellCount; ++i) {
        s.codes[i] = Model().Code(i);
        s.positions[i] = Model().Position(i);
        s.names << nameOf(Cell(i));
    }
    s.selected = Model().SelectedCell();
    s.undo = Model().UndoAvailable();
    return s;
}

} // namespace

// The class keeps no state between tests, and a random source set by a test is reset within it.
class TestAccessible : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenPlatform(); }

    void cellNames_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("away");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nothing");

        // As these rows show, a code is four times the suit plus the rank, with suits in the order
        // clubs, spades, hearts, diamonds and ranks ace, king, queen, jack. Code 5 is 4 + 1, the
        // king of spades; code 10 is 8 + 2, the queen of hearts.
        QTest::newRow("ace of clubs") << 0 << 0 << false << false << "Туз треф" << false;
        QTest::newRow("king of spades") << 5 << 5 << false << false << "Король пик" << false;
        QTest::newRow("queen of hearts") << 10 << 10 << false << false << "Дама червей" << false;
        QTest::newRow("jack of diamonds") << 15 << 15 << false << false << "Валет бубён" << false;
        QTest::newRow("selected") << 2 << 8 << true << false << "Туз червей, выбрана" << false;
        // The code is still that of a card, but the away flag alone makes the cell read as
        // nothing.
        QTest::newRow("placed away") << 3 << 12 << false << true << "" << true;
        // Codes 255 and 16 both stand for no card, yet 255 reads as nothing while 16 on the grid
        // is named as an empty place.
        QTest::newRow("blank hand cell") << 7 << 255 << false << false << "" << true;
        // Grid cells start at 16 and run along the rows, both counts from 1 when read out. Cell 23
        // is 7 cells on, so row 2, column 4; cell 28 is 12 on, so row 4, column 1.
        QTest::newRow("empty slot, first")
            << 16 << 16 << false << false << "Пустое место, ряд 1, столбец 1" << false;
        QTest::newRow("empty slot, end of a row")
            << 23 << 16 << false << false << "Пустое место, ряд 2, столбец 4" << false;
        QTest::newRow("empty slot, start of a row")
            << 28 << 16 << false << false << "Пустое место, ряд 4, столбец 1" << false;
        QTest::newRow("card on the grid")
            << 30 << 7 << false << false << "Валет пик, ряд 4, столбец 3" << false;
        QTest::newRow("card on the grid, last")
            << 31 << 14 << false << false << "Дама бубён, ряд 4, столбец 4" << false;
    }
    void cellNames()
    {
        QFETCH(int, cell);
        QFETCH(int, code);
        QFETCH(bool, selected);
        QFETCH(bool, away);
        QFETCH(QString, name);
        QFETCH(bool, nothing);
        // The view is filled in by hand, so no game is needed and combinations can be tested that
        // a deal does not show.
        const CellView view{cell, static_cast<CardCode>(code), selected, away};
        QCOMPARE(QString::fromStdString(CellName(view)), name);
        // Has to agree with the name: in these rows an empty name goes with a cell that shows
        // nothing.
        QCOMPARE(ShowsNothing(view), nothing);
    }

    void everyCardHasANameOfItsOwn()
    {
        QSet<QString> names;
        for (int code = 0; code < 16; ++code)
            names.insert(QString::fromStdString(CardName(static_cast<CardCode>(code))));
        // A set drops duplicates, so 16 entries prove that no two cards share a name. The next
        // check rules out that one of them is empty.
        QCOMPARE(names.size(), 16);
        QVERIFY(!names.contains(QString()));
        QCOMPARE(CardName(EmptySlot), std::string());
        QCOMPARE(CardName(Blank), std::string());
    }

    void dealtBoardReads_data()
    {
        // The hand is laid out by rank in rows and by suit in columns, so a cell's number is not
        // its card's code. Cell 1 holds the ace of spades, code 4, and cell 4 the king of clubs,
        // code 1.
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("name");
        QTest::newRow("hand, first") << 0 << "Туз треф";
        QTest::newRow("hand, along the first row") << 1 << "Туз пик";
        QTest::newRow("hand, second row") << 4 << "Король треф";
        QTest::newRow("hand, last") << 15 << "Валет бубён";
        QTest::newRow("grid, first") << 16 << "Пустое место, ряд 1, столбец 1";
        QTest::newRow("grid, second column") << 17 << "Пустое место, ряд 1, столбец 2";
        QTest::newRow("grid, second row") << 20 << "Пустое место, ряд 2, столбец 1";
        QTest::newRow("grid, last") << 31 << "Пустое место, ряд 4, столбец 4";
    }
    void dealtBoardReads()
    {
        QFETCH(int, cell);
        QFETCH(QString, name);
        GameFixture game;
        QCOMPARE(nameOf(Cell(cell)), name);
    }

    void everyCellIsAButtonWithOnePress()
    {
        GameFixture game;
        QSet<QString> names;
        for (TCard* card : Cells()) {
            QAccessibleInterface* cell = accessible(card);
            QCOMPARE(cell->role(), QAccessible::Button);
            QVERIFY(!cell->state().invisible);
            // Grid cells can be pressed too, but only hand cells may report that they can be
            // selected.
            QCOMPARE(bool(cell->state().selectable), IsHandCell(card->Cell));
            QCOMPARE(cell->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::pressAction()});
            names.insert(cell->text(QAccessible::Name));
        }
        // Hand and grid names are counted together, so this also fails if two empty places read
        // alike.
        QCOMPARE(names.size(), CellCount);
    }

    // Each row is a run of presses, made once by the cells' actions and once
    // by the mouse: the game must end up the same, and read as expected.
    void actionsAreLeftPresses_data()
    {
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("names"); // of cells 0, 1 and 16
        // Whether cell 0 is reported invisible, as it is once its card has been placed.
        QTest::addColumn<bool>("firstHidden");

        const QString ace = "Туз треф", aceOfSpades = "Туз пик",
                      slot = "Пустое место, ряд 1, столбец 1";
        QTest::newRow("select") << QList<int>{0} << 0
                                << QStringList{ace + ", выбрана", aceOfSpades, slot} << false;
        QTest::newRow("place") << QList<int>{0, 16} << -1
                               << QStringList{"", aceOfSpades, ace + ", ряд 1, столбец 1"} << true;
        QTest::newRow("a placed card is out of reach")
            << QList<int>{0, 16, 0} << -1
            << QStringList{"", aceOfSpades, ace + ", ряд 1, столбец 1"} << true;
        // Pressing a second hand card while one is selected changes nothing, so the ace keeps its
        // selection.
        QTest::newRow("the first selection stays")
            << QList<int>{0, 1} << 0 << QStringList{ace + ", выбрана", aceOfSpades, slot} << false;
        // The ace of clubs goes to cell 16, then the ace of spades is selected and pressed onto
        // the same cell. The slot keeps the ace of clubs, the ace of spades stays in the hand and
        // the selection falls back to -1.
        QTest::newRow("a full slot drops the selection")
            << QList<int>{0, 16, 1, 16} << -1
            << QStringList{"", aceOfSpades, ace + ", ряд 1, столбец 1"} << true;
        QTest::newRow("an empty slot with nothing selected")
            << QList<int>{16} << -1 << QStringList{ace, aceOfSpades, slot} << false;
    }
    void actionsAreLeftPresses()
    {
        QFETCH(QList<int>, cells);
        QFETCH(int, selected);
        QFETCH(QStringList, names);
        QFETCH(bool, firstHidden);

        // Declared outside the block because it must outlive the first game. That game ends with
        // the block, before the second one is built.
        Snapshot byActions;
        {
            GameFixture game;
            for (int cell : cells)
                actOn(cell);
            byActions = snapshot();
            QCOMPARE(Model().SelectedCell(), selected);
            const QStringList read{byActions.names[0], byActions.names[1], byActions.names[16]};
            QCOMPARE(read, names);
            QCOMPARE(bool(accessible(Cell(0))->state().invisible), firstHidden);
            // Exactly the selected cell may report itself selected; with an expected value of -1,
            // none may.
            for (TCard* card : Cells())
                QCOMPARE(bool(accessible(card)->state().selected), card->Cell == selected);
        }
        GameFixture game;
        // A press without a release is enough, since the game acts on the button going down.
        for (int cell : cells)
            QTest::mousePress(Cell(cell), Qt::LeftButton, {}, QPoint(10, 40));
        QVERIFY(snapshot() == byActions);
    }

    void actionWaitsForTheEventLoop()
    {
        // A press may open a modal message box; run inside the request, it
        // would keep a screen reader waiting for the answer.
        GameFixture game;
        accessible(Cell(0))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Model().SelectedCell(), -1);
        // The posted press runs here and takes the selection from -1 to 0.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Model().SelectedCell(), 0);
    }

    // The card returns visible but not selected, and the slot it leaves reads as empty again.
    void undoPutsTheCardBackInTheHand()
    {
        GameFixture game;
        actOn(0);
        actOn(16);
        Part<QAction>("Cancel_Move")->trigger();
        QAccessibleInterface* first = accessible(Cell(0));
        QVERIFY(!first->state().invisible);
        QVERIFY(!first->state().selected);
        QCOMPARE(first->text(QAccessible::Name), QString("Туз треф"));
        QCOMPARE(nameOf(Cell(16)), QString("Пустое место, ряд 1, столбец 1"));
    }

    void newGameForgetsTheSelection()
    {
        GameFixture game;
        actOn(5);
        QVERIFY(accessible(Cell(5))->state().selected);
        Part<QAction>("New_game")->trigger();
        QVERIFY(!accessible(Cell(5))->state().selected);
        // A selected card's name carries an extra word, so the bare name shows that the selection
        // is gone from the text as well as from the state.
        QCOMPARE(nameOf(Cell(5)), QString("Король пик"));
    }

    void hintedDealLeavesBlanksUnread()
    {
        GameFixture game;
        // The source is shared by the whole program. It is fixed just for this deal and put back
        // right after, so later tests draw as usual.
        SetRandomSource([] { return 0; }); // the first hint set
        Part<QAction>("Prompt")->trigger();
        SetRandomSource({});
        // The home cells of the three cards dealt onto the grid: 0 for the ace of clubs, 4 for the
        // king of clubs and 14 for the jack of hearts, in the fourth row and third column of the
        // hand.
        for (CellIndex blank : {0, 4, 14}) {
            QCOMPARE(nameOf(Cell(blank)), QString());
            QVERIFY(accessible(Cell(blank))->state().invisible);
        }
        QCOMPARE(nameOf(Cell(21)), QString("Валет червей, ряд 2, столбец 2"));
        QCOMPARE(nameOf(Cell(23)), QString("Туз треф, ряд 2, столбец 4"));
        QCOMPARE(nameOf(Cell(30)), QString("Король треф, ряд 4, столбец 3"));
    }

    void menuCommandsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key"); // empty: not checked
        // As a screen reader parses it: the accelerator is the third part.
        QTest::addColumn<QString>("accelerator");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("new game") << "New_game"
                                  << "Новая игра"
                                  << "F2"
                                  << "F2" << true;
        // Disabled because no card has been placed yet and there is nothing to undo.
        QTest::newRow("undo") << "Cancel_Move"
                              << "Отменить ход"
                              << "Del"
                              << "Delete" << false;
        QTest::newRow("exit") << "Exit"
                              << "Выход"
                              << "F10"
                              << "F10" << true;
        QTest::newRow("hinted deal") << "Prompt"
                                     << "Раздать с подсказкой"
                                     << ""
                                     << "" << true;
        QTest::newRow("rules") << "Rules"
                               << "Правила игры"
                               << ""
                               << "" << true;
    }
    void menuCommandsAreNamedByTheirCaptions()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, accelerator);
        QFETCH(bool, enabled);
        GameFixture game;
        // The rows are built before the game exists, so they can carry only names; this turns them
        // into the actions of the current game.
        const QMap<QString, QAction*> items{{"New_game", Part<QAction>("New_game")},
                                            {"Cancel_Move", Part<QAction>("Cancel_Move")},
                                            {"Exit", Part<QAction>("Exit")},
                                            {"Prompt", Part<QAction>("Prompt")},
                                            {"Rules", Part<QAction>("Rules")}};
        QAccessibleInterface* command = menuCommand(items[item]);
        QVERIFY(command);
        QCOMPARE(command->role(), QAccessible::MenuItem);
        QCOMPARE(command->text(QAccessible::Name), name);
        QCOMPARE(bool(command->state().disabled), !enabled);
        if (!key.isEmpty()) {
            QCOMPARE(command->text(QAccessible::Accelerator), key);
            QAccessibleActionInterface* action = command->actionInterface();
            QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            // Two empty parts come before the accelerator, which gives ";;Delete" for undo. The
            // key is spelled in full here, while the accelerator text above has the short "Del".
            QCOMPARE(
                action->keyBindingsForAction(QAccessibleActionInterface::pressAction()).join(u';'),
                ";;" + accelerator);
        }
    }

    void menuCommandRunsTheCommand()
    {
        GameFixture game;
        GameBoard()->CardMouseDown(3, Qt::LeftButton);
        QCOMPARE(Model().SelectedCell(), 3);
        menuCommand(Part<QAction>("New_game"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // Checked without running posted events: unlike a cell's press, a menu command takes
        // effect within the request.
        QCOMPARE(Model().SelectedCell(), -1);
        // Unavailable, it does nothing.
        GameBoard()->CardMouseDown(3, Qt::LeftButton);
        GameBoard()->CardMouseDown(16, Qt::LeftButton);
        // The placement has made undo available, so it is the disabled Game menu that must stop
        // the command.
        Part<QMenu>("Game")->menuAction()->setEnabled(false);
        menuCommand(Part<QAction>("Cancel_Move"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // A placed card's home cell keeps its code, so equal codes mean the card is still on the
        // grid. An undo would have left cell 16 an empty slot.
        QCOMPARE(Model().Code(16), Model().Code(3));
    }

    void rulesPictureReadsTheRules()
    {
        GameFixture game;
        QAccessibleInterface* rules = accessible(Part<TRulesPicture>("Image1"));
        QCOMPARE(rules->role(), QAccessible::Graphic);
        QCOMPARE(rules->text(QAccessible::Name), QString("Правила игры"));
        const QString text = rules->text(QAccessible::Description);
        // Only key phrases are looked for, so the text can be reworded around them. A missing
        // phrase is printed as the failure message.
        for (const char* part : {"четыре на четыре", "масти", "значения", "с левого поля на правое",
                                 "отменить", "разложен"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        QVERIFY(rules->state().invisible);
        Part<QAction>("Rules")->trigger();
        QVERIFY(!rules->state().invisible);
        // Its action is the click that puts it away.
        rules->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The picture's press is posted like a cell's, so it has to be delivered before the result
        // can be seen.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!Part<TRulesPicture>("Image1")->isVisible());
        // With the picture put away, the Game menu must be usable again.
        QVERIFY(Part<QMenu>("Game")->menuAction()->isEnabled());
    }

    void bannerIsAnnounced()
    {
        GameFixture game;
        QAccessibleInterface* banner = accessible(Part<TBanner>("Banner"));
        QCOMPARE(banner->role(), QAccessible::Notification);
        QVERIFY(banner->state().invisible);
        // Plays a whole solution: for each grid cell, the card that belongs there is selected in
        // the hand and then placed.
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g) {
            actOn(HomeCellOf(SolutionCard(g)));
            actOn(g);
        }
        QVERIFY(Part<QTimer>("Timer1")->isActive());
        // The timer checked above runs first and the banner follows later, hence the limit of a
        // minute. The wait ends as soon as the banner shows.
        QTRY_VERIFY_WITH_TIMEOUT(!banner->state().invisible, 60000);
        QCOMPARE(banner->text(QAccessible::Name), BannerLine1);
        QCOMPARE(banner->text(QAccessible::Description), BannerLine2);
        Part<QAction>("New_game")->trigger();
        QVERIFY(banner->state().invisible);
        // Once hidden, the banner must have no name left, so that a finished game is not read out
        // during the next one.
        QCOMPARE(banner->text(QAccessible::Name), QString());
    }

    void aboutDialogIsDescribed()
    {
        GameFixture game;
        QString window, description, emblem, title, creditHint;
        // Triggering the command blocks in the dialog's modal loop, so the reading is queued
        // beforehand and runs inside that loop. The texts are copied out and compared after the
        // dialog has closed.
        QTimer::singleShot(0, this, [&] {
            QAccessibleInterface* dialog = accessible(AboutDialog());
            window = dialog->text(QAccessible::Name);
            description = dialog->text(QAccessible::Description);
            emblem = nameOf(AboutDialog()->Image1);
            title = nameOf(AboutDialog()->PaintBox1);
            creditHint = accessible(AboutDialog()->AuthorLabel)->text(QAccessible::Description);
            // Without this the trigger below would not return.
            AboutDialog()->close();
        });
        Part<QAction>("Authors")->trigger();
        QCOMPARE(window, QString("О пасьянсе"));
        QVERIFY(!description.isEmpty());
        QCOMPARE(emblem, QString("Эмблема пасьянса"));
        QCOMPARE(title, QString("БРЕЗАЛЬНЫЙ ТОРВИЛЬ"));
        QCOMPARE(creditHint, AuthorHint());
    }

    // What a move leads to is said through the announcer, a notification
    // that shows nothing; that each is told anew, even when it says what was
    // said last time, is checked over the accessibility bus.
    void movesAreAnnounced_data()
    {
        // Negative numbers cannot clash with cells, which count from 0.
        QTest::addColumn<QList<int>>("presses"); // cells pressed; -1 undo, -2 new game,
                                                 // -3 hinted deal, -4 rules
        QTest::addColumn<QString>("said");
        QTest::newRow("selection") << QList<int>{5} << QString("Король пик, выбрана.");
        // The king of spades is pressed onto cell 16, where the ace of clubs already lies. Losing
        // the selection is told by the card's name without the word for selected.
        QTest::newRow("selection dropped") << QList<int>{0, 16, 5, 16} << QString("Король пик.");
        QTest::newRow("clean placement")
            << QList<int>{0, 16} << QString("Туз треф, ряд 1, столбец 1. Нарушений нет.");
        // Cells 16 and 17 are neighbours in the first row, and both cards are aces, so the rank is
        // named and not the suit.
        QTest::newRow("one rank")
            << QList<int>{0, 16, 1, 17}
            << QString("Туз пик, ряд 1, столбец 2. Одно значение: Туз треф и Туз пик.");
        // Two pairs bring the message box: both, in the order they flash.
        QTest::newRow("two pairs, suit and rank")
            << QList<int>{0, 16, 6, 22, 4, 18}
            << QString("Король треф, ряд 1, столбец 3. Одна масть: Туз треф и Король треф. "
                       "Одно значение: Король треф и Король червей.");
        QTest::newRow("undo") << QList<int>{0, 16, -1}
                              << QString("Ход отменён: Туз треф снова на левом поле, место "
                                         "ряд 1, столбец 1 свободно.");
        QTest::newRow("new game") << QList<int>{0, 16, -2} << QString("Новая игра.");
        // The hinted cards are read in the order of their grid cells: 21, 23, 30.
        QTest::newRow("hinted deal")
            << QList<int>{-3}
            << QString("Раздача с подсказкой: Валет червей, ряд 2, столбец 2; Туз треф, "
                       "ряд 2, столбец 4; Король треф, ряд 4, столбец 3.");
        QTest::newRow("rules") << QList<int>{-4}
                               << QString::fromUtf8(RulesName) + ". " +
                                      QString::fromUtf8(RulesText);
    }
    // Only what was said last is compared, so earlier presses merely set the scene. In the row
    // with two pairs, the king of clubs lands on cell 18, in one row with the ace of clubs on 16
    // and in one column with the king of hearts on 22; the first pair shares a suit, the second a
    // rank.
    void movesAreAnnounced()
    {
        QFETCH(QList<int>, presses);
        QFETCH(QString, said);
        GameFixture game;
        // Has to exist before the presses, since a message box left unanswered would hold up the
        // press that opened it.
        MessageBoxAccepter boxes;
        QAccessibleInterface* announcer = accessible(Part<TAnnouncer>("Announcer"));
        QCOMPARE(announcer->role(), QAccessible::Notification);
        // Nothing has been said yet. After the presses the same interface must report itself
        // visible, so the state follows whether there is something to read.
        QVERIFY(announcer->state().invisible);
        SetRandomSource([] { return 0; }); // the first hint set
        for (int press : presses) {
            if (press == -1)
                Part<QAction>("Cancel_Move")->trigger();
            else if (press == -2)
                Part<QAction>("New_game")->trigger();
            else if (press == -3)
                Part<QAction>("Prompt")->trigger();
            else if (press == -4)
                Part<QAction>("Rules")->trigger();
            else
                actOn(press);
        }
        SetRandomSource({});
        QCOMPARE(announcer->text(QAccessible::Name), said);
        QVERIFY(!announcer->state().invisible);
        // Reported as visible to assistive technologies, yet it takes up no room on the form.
        QVERIFY(Part<TAnnouncer>("Announcer")->size().isEmpty());
    }

private:
    static QString AuthorHint() { return QStringLiteral("mail to: pasyans@example.org"); }
};

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
