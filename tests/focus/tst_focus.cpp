// SPDX-License-Identifier: MIT
// The game's own box or dialog closed from the keyboard leaves the keyboard
// with the main window: F10 then ends the game. Without a window manager X
// hands the keyboard of a closed window to the root window, where a key
// reaches whatever lies under the pointer; here the pointer rests away from
// every window, so that a key the main window did not take back is lost.
#include "GameFixture.h"
#include "MenuClicks.h"
#include "XDisplay.h"
#include "about/Unit2.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <X11/keysym.h>

using namespace xdisplay;

namespace
{

// Closes the next modal window with a key once it is on the screen and has
// the keyboard, the pointer moved off every window first; runs inside the
// loop that shows it.
class KeyCloser
{
public:
    explicit KeyCloser(unsigned long keysym)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, keysym] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible() || !box->windowHandle() ||
                !box->windowHandle()->isExposed() || FindWindows(box->windowTitle()).isEmpty() ||
                FocusWindow() != box->winId())
                return;
            m_poll.stop();
            Caption = box->windowTitle();
            // The screen's corner: the game's windows lie in its middle.
            raw::Move(QPoint(0, 0));
            raw::Tap(keysym);
            raw::Send();
        });
        m_poll.start(5);
    }
    QString Caption; // of the window closed

private:
    QTimer m_poll;
};

} // namespace

class TestFocus : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    TForm1& form() { return *game->form; }

    // Puts a card of the hand on the grid with real clicks, each waited on
    // by what it does: a window manager may hold a click until it has
    // looked at it, and a click while a check runs is turned away.
    bool place(CellIndex hand, CellIndex grid)
    {
        Click(game->CellPoint(hand));
        if (!QTest::qWaitFor([&] { return Model().SelectedCell() == hand; }, xdisplay::WaitTime))
            return false;
        Click(game->CellPoint(grid));
        return QTest::qWaitFor(
            [&] { return Model().Code(grid) != EmptySlot && GameBoard()->Accepting(); },
            xdisplay::WaitTime);
    }

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void keysReachTheGameAfterItsBoxCloses_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("rule box, Return") << false << XK_Return << QStringLiteral("Ошибка!");
        QTest::newRow("rule box, Escape") << false << XK_Escape << QStringLiteral("Ошибка!");
        QTest::newRow("About dialog, Escape") << true << XK_Escape << AboutCaption;
    }
    void keysReachTheGameAfterItsBoxCloses()
    {
        QFETCH(bool, about);
        QFETCH(int, key);
        QFETCH(QString, caption);
        KeyCloser closer(key);
        if (about) {
            QVERIFY(ChooseMenuItem(form(), Part<QMenu>("Help"), Part<QAction>("Authors")));
        } else {
            // Three clubs in a row: the box once the last check is over.
            QVERIFY(place(0, 16));
            QVERIFY(place(4, 17));
            QVERIFY(place(8, 18));
        }
        // A window manager may hold the clicks until it has looked at them,
        // and the box comes once it lets them through.
        QVERIFY(QTest::qWaitFor(
            [&] { return !closer.Caption.isEmpty() && !QApplication::activeModalWidget(); },
            xdisplay::WaitTime));
        QCOMPARE(closer.Caption, caption);
        // A window manager hands the keyboard on in its own time.
        QVERIFY(QTest::qWaitFor([this] { return FocusWindow() == form().winId(); },
                                xdisplay::WaitTime));
        Key(XK_F10);
        QVERIFY(!form().isVisible());
    }
};

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
