// SPDX-License-Identifier: MIT
// How key presses are shared between the main window's menu shortcuts and
// its key handler.
#include "GameFixture.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace
{

// Stands in for the window's key handler where it would act: records the
// presses that reach it and keeps them from the window. The menu's own
// shortcuts, plain F2, Delete and F10, are let through to the window, which
// must give them to nothing but the menu.
class HandlerStandIn : public QObject
{
public:
    explicit HandlerStandIn(TForm1& form) : m_form(form) { form.installEventFilter(this); }
    QList<int> Keys;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_form || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* press = static_cast<QKeyEvent*>(event);
        const bool plain =
            !(press->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        const bool menuKey =
            plain && (press->key() == Qt::Key_F2 || press->key() == Qt::Key_Delete ||
                      press->key() == Qt::Key_F10);
        if (menuKey || press->key() == Qt::Key_Shift || press->key() == Qt::Key_Control ||
            press->key() == Qt::Key_Alt)
            return false;
        Keys.append(press->key());
        return true;
    }

private:
    TForm1& m_form;
};

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenPlatform(); }

    void pressesGoToTheMenuOrTheHandler_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("gameAvailable");
        QTest::addColumn<bool>("undoAvailable");
        QTest::addColumn<int>("newGames");
        QTest::addColumn<int>("undos");
        QTest::addColumn<int>("exits");
        QTest::addColumn<int>("handlerKey"); // 0: the handler saw nothing

        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
                  alt = Qt::AltModifier;
        const int f2 = Qt::Key_F2, f3 = Qt::Key_F3, f10 = Qt::Key_F10, del = Qt::Key_Delete;
        QTest::newRow("F2 alone") << f2 << none << true << true << 1 << 0 << 0 << 0;
        QTest::newRow("F10 alone") << f10 << none << true << true << 0 << 0 << 1 << 0;
        QTest::newRow("Delete alone") << del << none << true << true << 0 << 1 << 0 << 0;
        QTest::newRow("Delete, item unavailable")
            << del << none << true << false << 0 << 0 << 0 << 0;
        QTest::newRow("F2, menu unavailable") << f2 << none << false << true << 0 << 0 << 0 << 0;
        QTest::newRow("F10, menu unavailable") << f10 << none << false << true << 0 << 0 << 0 << 0;
        QTest::newRow("Delete, menu unavailable")
            << del << none << false << true << 0 << 0 << 0 << 0;
        QTest::newRow("Shift+F2") << f2 << shift << true << true << 0 << 0 << 0 << f2;
        QTest::newRow("Ctrl+F2, menu unavailable")
            << f2 << ctrl << false << true << 0 << 0 << 0 << f2;
        QTest::newRow("Alt+F10") << f10 << alt << true << true << 0 << 0 << 0 << f10;
        QTest::newRow("Shift+Delete") << del << shift << true << true << 0 << 0 << 0 << del;
        QTest::newRow("another key") << f3 << none << true << true << 0 << 0 << 0 << f3;
    }
    void pressesGoToTheMenuOrTheHandler()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, gameAvailable);
        QFETCH(bool, undoAvailable);
        QFETCH(int, newGames);
        QFETCH(int, undos);
        QFETCH(int, exits);
        QFETCH(int, handlerKey);

        GameFixture game;
        TForm1& form = *game.form;
        // The commands are counted, not run.
        for (QAction* command :
             {Part<QAction>("New_game"), Part<QAction>("Cancel_Move"), Part<QAction>("Exit")})
            disconnect(command, &QAction::triggered, &form, nullptr);
        QSignalSpy newGame(Part<QAction>("New_game"), &QAction::triggered);
        QSignalSpy undo(Part<QAction>("Cancel_Move"), &QAction::triggered);
        QSignalSpy exit(Part<QAction>("Exit"), &QAction::triggered);
        HandlerStandIn handler(form);
        // A press given to the handler after all would deal afresh (F2) or end
        // the program (F10): neither may happen.
        GameBoard()->CardMouseDown(3, Qt::LeftButton);
        Part<QMenu>("Game")->menuAction()->setEnabled(gameAvailable);
        Part<QAction>("Cancel_Move")->setEnabled(undoAvailable);
        QTest::keyClick(&form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(newGame.count(), newGames);
        QCOMPARE(undo.count(), undos);
        QCOMPARE(exit.count(), exits);
        QCOMPARE(handler.Keys, handlerKey ? QList<int>{handlerKey} : QList<int>{});
        QCOMPARE(Model().SelectedCell(), 3);
        QVERIFY(form.isVisible());
    }

    void menuShowsShortcutsAndGreysUnavailableItems()
    {
        GameFixture game;
        Part<QAction>("Cancel_Move")->setEnabled(false);
        QCOMPARE(Part<QAction>("New_game")->text(), QString("Новая игра"));
        QCOMPARE(Part<QAction>("New_game")->shortcut().toString(QKeySequence::NativeText),
                 QString("F2"));
        QCOMPARE(Part<QAction>("Cancel_Move")->shortcut().toString(QKeySequence::NativeText),
                 QString("Del"));
        QVERIFY(!Part<QAction>("Cancel_Move")->isEnabled());
        // A command of an unavailable menu does nothing, however it is chosen.
        GameBoard()->CardMouseDown(3, Qt::LeftButton);
        Part<QMenu>("Game")->menuAction()->setEnabled(false);
        Part<QAction>("New_game")->trigger();
        QCOMPARE(Model().SelectedCell(), 3);
        Part<QMenu>("Game")->menuAction()->setEnabled(true);
        Part<QAction>("New_game")->trigger();
        QCOMPARE(Model().SelectedCell(), -1);
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
