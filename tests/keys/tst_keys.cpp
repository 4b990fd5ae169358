// SPDX-License-Identifier: MIT
// How key presses are shared between the menu's shortcuts and the window's
// key handler.
#include "TestMain.h"
#include "QuietOffscreen.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Menu.h"

#include <QTest>

class TestKeys : public QObject
{
    Q_OBJECT

    struct Window {
        TForm form;
        TMainMenu menu;
        TMenuItem* game;
        TMenuItem* newGame;
        TMenuItem* undo;
        TMenuItem* exit;
        int newGames = 0, undos = 0, exits = 0;
        QList<std::uint16_t> handled;

        Window()
        {
            game = menu.Add(std::make_unique<TMenuItem>("Игра"));
            newGame =
                game->Add(std::make_unique<TMenuItem>("Новая игра", QKeyCombination(Qt::Key_F2)));
            undo = game->Add(
                std::make_unique<TMenuItem>("Отменить ход", QKeyCombination(Qt::Key_Delete)));
            exit = game->Add(std::make_unique<TMenuItem>("Выход", QKeyCombination(Qt::Key_F10)));
            newGame->OnClick = [this] { ++newGames; };
            undo->OnClick = [this] { ++undos; };
            exit->OnClick = [this] { ++exits; };
            form.SetClientSize(200, 100);
            form.SetMenu(&menu);
            form.OnKeyDown = [this](std::uint16_t& key, TShiftState) { handled.append(key); };
        }
    };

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
        QTest::newRow("F2 alone") << int(Qt::Key_F2) << none << true << true << 1 << 0 << 0 << 0;
        QTest::newRow("F10 alone") << int(Qt::Key_F10) << none << true << true << 0 << 0 << 1 << 0;
        QTest::newRow("Delete alone")
            << int(Qt::Key_Delete) << none << true << true << 0 << 1 << 0 << 0;
        QTest::newRow("Delete, item unavailable")
            << int(Qt::Key_Delete) << none << true << false << 0 << 0 << 0 << 0;
        QTest::newRow("F2, menu unavailable")
            << int(Qt::Key_F2) << none << false << true << 0 << 0 << 0 << 0;
        QTest::newRow("F10, menu unavailable")
            << int(Qt::Key_F10) << none << false << true << 0 << 0 << 0 << 0;
        QTest::newRow("Delete, menu unavailable")
            << int(Qt::Key_Delete) << none << false << true << 0 << 0 << 0 << 0;
        QTest::newRow("Shift+F2") << int(Qt::Key_F2) << shift << true << true << 0 << 0 << 0 << 113;
        QTest::newRow("Ctrl+F2, menu unavailable")
            << int(Qt::Key_F2) << ctrl << false << true << 0 << 0 << 0 << 113;
        QTest::newRow("Alt+F10") << int(Qt::Key_F10) << alt << true << true << 0 << 0 << 0 << 121;
        QTest::newRow("Shift+Delete")
            << int(Qt::Key_Delete) << shift << true << true << 0 << 0 << 0 << 46;
        QTest::newRow("another key")
            << int(Qt::Key_F3) << none << true << true << 0 << 0 << 0 << 114;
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

        Window w;
        w.game->SetEnabled(gameAvailable);
        w.undo->SetEnabled(undoAvailable);
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        QTest::keyClick(&w.form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(w.newGames, newGames);
        QCOMPARE(w.undos, undos);
        QCOMPARE(w.exits, exits);
        QCOMPARE(w.handled.size(), handlerKey ? 1 : 0);
        if (handlerKey)
            QCOMPARE(int(w.handled.first()), handlerKey);
    }

    void menuShowsShortcutsAndGreysUnavailableItems()
    {
        Window w;
        w.undo->SetEnabled(false);
        QCOMPARE(w.newGame->Action()->text(), QString("Новая игра\tF2"));
        QCOMPARE(w.undo->Action()->text(), QString("Отменить ход\tDel"));
        QVERIFY(!w.undo->Action()->isEnabled());
        w.game->SetEnabled(false);
        QVERIFY(!w.game->Action()->isEnabled());
        QVERIFY(!w.newGame->Usable());
        w.newGame->Click();
        QCOMPARE(w.newGames, 0);
    }
};

PASYANS_TEST_MAIN(TestKeys)
#include "tst_keys.moc"
