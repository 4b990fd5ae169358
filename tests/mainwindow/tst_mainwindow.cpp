// SPDX-License-Identifier: MIT
// The main window as it is built, and the card control.
#include "GameFixture.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace
{

// The window's pixels at a client rectangle, as Qt paints them.
QImage clientPixels(const QRect& r)
{
    // Renders the client area and its child widgets in process, so no real screen is needed. The
    // conversion matters because QImage equality compares the formats as well as the pixels, and
    // the format a grab yields depends on the platform.
    return MainWindow()->Client()->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each test function builds its own GameFixture as a local, so every data row starts from a newly
// built window and no move or changed cell carries over to the next. Cell(), Part() and Model()
// take no window argument, so the tests call them only while a fixture is alive.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenPlatform(); }
    // Checks the window before any input. The sizes, intervals and captions are written out as
    // literals, so a deliberate change to the layout has to be made here too.
    void windowStartsAsLaidOut()
    {
        GameFixture game;
        TForm1& f = *game.form;
        QCOMPARE(f.windowTitle(), QString("Пасьянс \"Брезальный торвиль\""));
        QCOMPARE(f.Client()->size(), QSize(602, 459));
        QVERIFY(f.minimumSize() == f.maximumSize()); // not resizable
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(f.Client()->palette().color(QPalette::Window), QColor(0, 128, 0));

        // The menu tree, in display order, with its shortcuts.
        QStringList captions;
        // Flattens the menus into one list: a menu's own text, then its items indented by two
        // spaces, with a tab and the shortcut where there is one. A separator has no text and
        // comes out as the two spaces alone.
        for (const QAction* menu : Part<QMenuBar>("MainMenu1")->actions()) {
            captions << menu->text();
            for (const QAction* item : menu->menu()->actions())
                captions << "  " + item->text() +
                                (item->shortcut().isEmpty()
                                     ? QString()
                                     : "\t" + item->shortcut().toString(QKeySequence::NativeText));
        }
        QCOMPARE(captions, QStringList({"Игра", "  Новая игра\tF2", "  ", "  Отменить ход\tDel",
                                        "  Раздать с &подсказкой", "  ", "  Выход\tF10", "Справка",
                                        "  Правила игры", "  ", "  О пасьянсе"}));
        // The list above shows these three only as blank entries, which an ordinary item without
        // text would match too.
        QVERIFY(Part<QAction>("N3")->isSeparator() && Part<QAction>("N2")->isSeparator() &&
                Part<QAction>("N4")->isSeparator());
        QVERIFY(!Part<QAction>("Cancel_Move")->isEnabled());
        for (const QAction* item :
             {Part<QMenu>("Game")->menuAction(), Part<QAction>("New_game"), Part<QAction>("Prompt"),
              Part<QAction>("Exit"), Part<QMenu>("Help")->menuAction(), Part<QAction>("Rules"),
              Part<QAction>("Authors")})
            QVERIFY(item->isEnabled());

        // Timers and hidden components.
        QVERIFY(!Part<QTimer>("Timer1")->isActive() && !Part<QTimer>("SalutTimer")->isActive() &&
                !Part<QTimer>("ShellTimer")->isActive());
        QCOMPARE(Part<QTimer>("Timer1")->interval(), 300);
        QCOMPARE(Part<QTimer>("SalutTimer")->interval(), 30);
        // 56 + 403 = 459, so the fireworks area reaches exactly down to the bottom of the client
        // area.
        QCOMPARE(Part<TFireworks>("PaintBox1")->geometry(), QRect(0, 56, 255, 403));
        QVERIFY(Part<TFireworks>("PaintBox1")->isHidden());
        QVERIFY(Part<QWidget>("Panel1")->isHidden() && Part<TRulesPicture>("Image1")->isHidden());

        // The cells: dealt hand, empty grid, stacked in index order beneath the
        // banner, which lies beneath the fireworks. The cells lie on the board,
        // which lies on the client area.
        const QObjectList cells = GameBoard()->children();
        // Qt keeps sibling widgets in stacking order in children(), the lowest first, so a larger
        // index means nearer the top.
        const QObjectList stack = f.Client()->children();
        QCOMPARE(GameBoard()->parentWidget(), f.Client());
        // Starting at -1 lets the first cell pass at index 0, while a cell that is not a child of
        // the board fails, since indexOf then gives -1.
        qsizetype previous = -1;
        for (CellIndex i = 0; i < CellCount; ++i) {
            TCard* cell = Cell(i);
            QCOMPARE(cell->Cell, i);
            QCOMPARE(int(cell->Code()), int(StartCode(i)));
            QVERIFY(cell->Position() == HomePositions[i]);
            QCOMPARE(cell->size(), QSize(71, 96));
            QVERIFY(cell->isVisible());
            const qsizetype at = cells.indexOf(cell);
            QVERIFY(at > previous);
            previous = at;
        }
        // This relies on the parent check above: if the board were not a child of the client area,
        // its index would be -1 and the comparison would pass anyway.
        QVERIFY(stack.indexOf(GameBoard()) < stack.indexOf(Part<TBanner>("Banner")));
        QVERIFY(stack.indexOf(Part<TBanner>("Banner")) <
                stack.indexOf(Part<TFireworks>("PaintBox1")));
        // clientPixels() draws whatever MainWindow() returns, so it must be the fixture's form.
        QCOMPARE(MainWindow(), &f);
    }

    void blankCellDrawsNothingYetTakesThePress()
    {
        GameFixture game;
        // Cell 1 covers the right part of cell 0; blank it.
        Cell(1)->SetCode(Blank);
        QCOMPARE(int(Cell(1)->Code()), int(Blank));
        QCOMPARE(Cell(1)->size(), QSize(71, 96));
        // Cell 0's picture shows through where cell 1 lies.
        const CellPosition c1 = HomePositions[1];
        // Cell 1 starts 35 pixels right of cell 0 and so lies over columns 35 to 70 of its
        // picture: 71 - 35 = 36 columns.
        const QImage under = clientPixels(QRect(c1.Left, c1.Top, 36, 96));
        QCOMPARE(under, StripPicture(0).copy(35, 0, 36, 96));
        // A press there still reaches cell 1 (what the game makes of a press
        // on a blank hand cell is the model's, tested there).
        QCOMPARE(game.form->Client()->childAt(c1.Left + 5, c1.Top + 40), Cell(1));
        // Cuts every signal from this cell to the form, so that the spy counts the press without
        // the form acting on it.
        QObject::disconnect(Cell(1), nullptr, game.form.get(), nullptr);
        QSignalSpy pressed(Cell(1), &TCard::pressed);
        // QTest hands the event straight to the widget it is given, whatever lies on top. That is
        // why childAt() was asked about the same point, (5, 40) within the cell, beforehand.
        QTest::mousePress(Cell(1), Qt::LeftButton, {}, QPoint(5, 40));
        QCOMPARE(pressed.count(), 1);
        // The first index picks the emission, the second its argument: the cell, then the button.
        QCOMPARE(pressed[0][0].value<CellIndex>(), 1);
        QCOMPARE(pressed[0][1].value<Qt::MouseButton>(), Qt::LeftButton);
        QTest::mouseRelease(Cell(1), Qt::LeftButton, {}, QPoint(5, 40));
        // The card again: shown whole, same place, same size.
        Cell(1)->SetCode(InitialDeal[1]);
        QCOMPARE(Cell(1)->size(), QSize(71, 96));
        QVERIFY(Cell(1)->Position() == HomePositions[1]);
        QCOMPARE(clientPixels(QRect(c1.Left, c1.Top, 35, 96)),
                 StripPicture(InitialDeal[1]).copy(0, 0, 35, 96));
    }

    void setCodeShowsTheStripPictures_data()
    {
        QTest::addColumn<int>("code");
        // newRow copies the name, so the temporary string behind qPrintable need not outlive the
        // statement.
        for (int code : {0, 7, 15, 16})
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }
    void setCodeShowsTheStripPictures()
    {
        QFETCH(int, code);
        GameFixture game;
        Cell(19)->SetCode(CardCode(code));
        const CellPosition p = HomePositions[19];
        // Nothing overlaps this grid cell, so the whole picture can be compared, not just a strip
        // of it as with the hand cells.
        QCOMPARE(clientPixels(QRect(p.Left, p.Top, 71, 96)), StripPicture(code));
        QCOMPARE(int(Cell(19)->Code()), code);
    }

    void moveToAndPosition()
    {
        GameFixture game;
        Cell(5)->MoveTo(342, 237);
        // The extra parentheses keep the preprocessor from splitting the macro's argument at the
        // comma inside the braces.
        QVERIFY((Cell(5)->Position() == CellPosition{342, 237}));
        // Left of the client area and below its 459 rows: the position is kept as given, not
        // clamped to the visible area.
        Cell(5)->MoveTo(-3, 500);
        QVERIFY((Cell(5)->Position() == CellPosition{-3, 500}));
        // Moving never raises: cell 5 stays beneath cell 25 at the same place.
        Cell(5)->MoveTo(HomePositions[25].Left, HomePositions[25].Top);
        // childAt() returns the topmost widget at a point. Offset (30, 30) is inside both 71 by 96
        // cells, so the answer shows which one is on top.
        QCOMPARE(
            game.form->Client()->childAt(HomePositions[25].Left + 30, HomePositions[25].Top + 30),
            Cell(25));
    }

    void cellsReportPressesWithTheirButton()
    {
        GameFixture game;
        // Right and middle presses change nothing, not even undo.
        Part<QAction>("Cancel_Move")->setEnabled(true);
        QTest::mousePress(Cell(3), Qt::RightButton, {}, QPoint(30, 30));
        QTest::mousePress(Cell(3), Qt::MiddleButton, {}, QPoint(30, 30));
        // Undo starts greyed and was enabled by hand, so finding it still enabled shows that
        // neither press was acted on. The left press below then both selects the cell and greys
        // undo.
        QVERIFY(Part<QAction>("Cancel_Move")->isEnabled());
        QCOMPARE(Model().SelectedCell(), -1);
        QTest::mousePress(Cell(3), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(Model().SelectedCell(), 3);
        QVERIFY(!Part<QAction>("Cancel_Move")->isEnabled());
    }

    void rulesPictureCoversTheClientAreaBeneathTheCelebration()
    {
        GameFixture game;
        Part<QAction>("Rules")->trigger();
        QCOMPARE(Part<TRulesPicture>("Image1")->Picture().deviceIndependentSize(),
                 QSizeF(610, 505));
        // The picture is larger than the client area, so 610 - 602 = 8 columns at the right and
        // 505 - 459 = 46 rows at the bottom are cut off.
        QCOMPARE(Part<TRulesPicture>("Image1")->geometry(), QRect(0, 0, 602, 459));
        QObjectList stack = game.form->Client()->children();
        QVERIFY(stack.indexOf(Cell(31)) < stack.indexOf(Part<TRulesPicture>("Image1")));
        QVERIFY(stack.indexOf(Part<TRulesPicture>("Image1")) <
                stack.indexOf(Part<TBanner>("Banner")));
        QVERIFY(stack.indexOf(Part<TBanner>("Banner")) <
                stack.indexOf(Part<TFireworks>("PaintBox1")));
    }

    // Only a left press and release both on the picture put it away.
    void rulesPictureGoesWithALeftClickOnIt_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releasedAt");
        QTest::addColumn<bool>("gone");
        QTest::newRow("left click") << Qt::LeftButton << QPoint(300, 200) << true;
        // The picture's rows end at 458, so y = 470 is below it. The release still goes to the
        // picture, as Qt sends it to the widget that took the press.
        QTest::newRow("released off the picture") << Qt::LeftButton << QPoint(300, 470) << false;
        QTest::newRow("right click") << Qt::RightButton << QPoint(300, 200) << false;
        QTest::newRow("middle click") << Qt::MiddleButton << QPoint(300, 200) << false;
    }
    void rulesPictureGoesWithALeftClickOnIt()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releasedAt);
        QFETCH(bool, gone);
        GameFixture game;
        Part<QAction>("Rules")->trigger();
        QTest::mousePress(Part<TRulesPicture>("Image1"), button, {}, QPoint(300, 200));
        QTest::mouseRelease(Part<TRulesPicture>("Image1"), button, {}, releasedAt);
        QCOMPARE(Part<TRulesPicture>("Image1")->isHidden(), gone);
        // One flag serves both checks because the Game menu is unavailable for exactly as long as
        // the picture is up.
        QCOMPARE(Part<QMenu>("Game")->menuAction()->isEnabled(), gone);
        // No press went through to the cells beneath.
        QCOMPARE(Model().SelectedCell(), -1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
