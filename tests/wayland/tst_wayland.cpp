// SPDX-License-Identifier: MIT
// The game as a native Wayland client of a real compositor (weston). Input is
// real: the compositor runs on a private X server and takes its pointer and
// keys from there, so XTest events reach the game only through the
// compositor. What the player sees is checked in the compositor's own
// screenshots. Window positions belong to the compositor on Wayland, so the
// test finds each window in the screenshot by its pixels.
#include "GameFixture.h"
#include "Pixels.h"
#include "Solution.h"
#include "WestonShots.h"
#include "XDisplay.h"
#include "about/Unit2.h"
#include "board/FlashSequence.h"
#include "core/CardModel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace
{

// The compositor's output fills the top-left 1024 by 768 pixels of its X
// server's screen. It follows the X pointer by the distance moved, from where
// the pointer last came in over it, so every move onto the output comes in
// from outside, and lands where it is meant to.
const QPoint Outside(1200, 1000);
// On the compositor's panel, where no window is placed: the pointer rests
// there, where screenshots show it over no window.
const QPoint OnPanel(500, 10);
// A line of the Wayland protocol as a program traces it: a time stamp in
// brackets, then an event in or a request out.
const QRegularExpression ProtocolLine(QStringLiteral("^\\[ *[0-9]+\\.[0-9]+\\] .*(->|@).*\n$"));

void moveOnto(QPoint at)
{
    xdisplay::MoveTo(Outside);
    xdisplay::MoveTo(at);
}

void park()
{
    moveOnto(OnPanel);
}

QImage grabbed(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of one colour or the other in part of a picture.
int countColours(const QImage& image, const QRect& part, std::initializer_list<QRgb> colours)
{
    int n = 0;
    const QRect r = part & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            for (QRgb c : colours)
                n += image.pixel(x, y) == c;
    return n;
}

// Two pictures alike but for the part left out.
bool sameAround(const QImage& a, const QImage& b, const QRect& leftOut)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!leftOut.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// What a program that should have ended is doing, and what the compositor
// logged: printed only when a test fails.
void showWhereItHangs(qint64 pid)
{
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"),
              {QStringLiteral("-batch"), QStringLiteral("-p"), QString::number(pid),
               QStringLiteral("-ex"), QStringLiteral("thread apply all bt")});
    if (gdb.waitForFinished(60000))
        qInfo().noquote() << "its threads:\n" + QString::fromLocal8Bit(gdb.readAll());
    QFile log(qEnvironmentVariable("PASYANS_WESTON_LOG"));
    if (log.open(QIODevice::ReadOnly))
        qInfo().noquote() << "the compositor's log:\n" +
                                 QString::fromLocal8Bit(log.readAll().right(20000));
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    // Where the client area's top-left corner is on the compositor's output.
    QPoint clientOnScreen;
    // The dealt board as the game draws it, to find a window showing it.
    QImage dealt;

    // Qt's idea of a global point (relative to where it thinks the window
    // is) to the compositor's output.
    QPoint onScreen(QPoint qtGlobal) const
    {
        return qtGlobal - game->form->Client()->mapToGlobal(QPoint(0, 0)) + clientOnScreen;
    }
    QPoint cellOnScreen(CellIndex cell) const
    {
        return clientOnScreen + GameFixture::CellInClient(cell);
    }
    QImage clientShot(const QImage& shot) const
    {
        return shot.copy(QRect(clientOnScreen, QSize(layout::ClientWidth, layout::ClientHeight)));
    }
    // Input passes through the X server and the compositor before it comes
    // back to this process, later than on a bare X server and more so on a
    // busy machine: every step waits for the game to show that it took the
    // last one, as a player waits to see it.
    void press(QPoint at)
    {
        moveOnto(at);
        xdisplay::Click(at);
    }
    void click(QPoint at)
    {
        press(at);
        park();
    }
    // Moves the pointer onto a widget at a point of the screen, and waits
    // until the compositor has told the program the pointer is over it.
    bool pointAt(QWidget* widget, QPoint at)
    {
        moveOnto(at);
        return QTest::qWaitFor([widget] { return widget->underMouse(); }, xdisplay::WaitTime);
    }
    bool place(CellIndex hand, CellIndex grid)
    {
        const CardCode card = Cell(hand)->Code();
        click(cellOnScreen(hand));
        if (!QTest::qWaitFor([hand] { return Model().SelectedCell() == hand; },
                             xdisplay::WaitTime)) {
            qInfo("the card in cell %d was not taken", hand);
            return false;
        }
        click(cellOnScreen(grid));
        if (!QTest::qWaitFor([&] { return Cell(grid)->Code() == card; }, xdisplay::WaitTime)) {
            qInfo("the card was not put in cell %d", grid);
            return false;
        }
        if (!QTest::qWaitFor([] { return GameBoard()->Accepting(); }, xdisplay::WaitTime)) {
            qInfo("the placement check did not end");
            return false;
        }
        return true;
    }
    // A menu command chosen with two real clicks.
    bool choose(QMenu* menu, QAction* item)
    {
        QMenuBar* bar = game->form->menuBar();
        press(onScreen(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center())));
        QMenu* popup = menu;
        if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, xdisplay::WaitTime))
            return false;
        // Shown once the compositor has it: its last item, clear of the
        // pointer on the menu bar, is on the screen.
        const QRect last = popup->actionGeometry(popup->actions().last());
        if (!WaitToSee(grabbed(popup).copy(last)))
            return false;
        click(onScreen(popup->mapToGlobal(popup->actionGeometry(item).center())));
        return QTest::qWaitFor([popup] { return !popup->isVisible(); }, xdisplay::WaitTime);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        park();
    }

    void init()
    {
        if (QTest::currentTestFunction() == QByteArray("theProgramEndsOnF10"))
            return;
        game = std::make_unique<GameFixture>();
        if (dealt.isNull())
            dealt = grabbed(game->form->Client());
        const auto at = WaitToSee(dealt);
        QVERIFY2(at, "the dealt board is not on the compositor's screen");
        clientOnScreen = *at;
    }

    void cleanup()
    {
        if (game) {
            game.reset();
            // The compositor fades a closed window out; the next test must
            // not find this one's picture while it fades.
            QVERIFY(QTest::qWaitFor(
                [] {
                    const QImage shot = Screenshot();
                    return !shot.isNull() && countColours(shot, shot.rect(), {Green}) == 0;
                },
                xdisplay::WaitTime));
        }
    }

    void showsTheBoardInADecoratedActiveWindow()
    {
        // Drawn by Qt itself: a title bar above the menu bar.
        const QMargins frame = game->form->windowHandle()->frameMargins();
        QVERIFY2(frame.top() > 10, "no title bar");
        const QImage shot = Screenshot();
        const int menu = game->form->menuBar()->height();
        const QImage title = shot.copy(clientOnScreen.x(), clientOnScreen.y() - menu - frame.top(),
                                       layout::ClientWidth, frame.top());
        QVERIFY2(countColours(title, title.rect(), {title.pixel(title.width() / 2, 2)}) <
                     title.width() * title.height(),
                 "the title bar shows nothing");
        QCOMPARE(clientShot(shot), dealt);
        // The compositor gave it the keyboard: keys work without a click.
        QVERIFY(
            QTest::qWaitFor([this] { return game->form->isActiveWindow(); }, xdisplay::WaitTime));
    }

    void theMaximiseButtonLeavesTheWindowAsItIs()
    {
        TForm1& form = *game->form;
        const QMargins frame = form.windowHandle()->frameMargins();
        const int menu = form.menuBar()->height();
        const QRect window(clientOnScreen - QPoint(frame.left(), frame.top() + menu),
                           QSize(layout::ClientWidth, layout::ClientHeight + menu).grownBy(frame));
        // As it looks once it has been clicked on: Qt may draw the
        // title bar of a window just opened as inactive until then. The
        // click is on the bare table, where it does nothing.
        click(clientOnScreen + QPoint(220, 450));
        QVERIFY(QTest::qWaitFor([&] { return form.isActiveWindow(); }, xdisplay::WaitTime));
        QImage before;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QImage now = Screenshot().copy(window);
                const bool settled = now == before;
                before = now;
                return settled;
            },
            xdisplay::WaitTime));
        bool maximised = false;
        struct StateWatch : QObject {
            bool* seen;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::WindowStateChange &&
                    (static_cast<QWidget*>(o)->windowState() & Qt::WindowMaximized))
                    *seen = true;
                return false;
            }
        } watch;
        watch.seen = &maximised;
        form.installEventFilter(&watch);
        // The middle one of the three buttons at the title bar's right.
        click(QPoint(window.right() - 40, window.top() + frame.top() / 2));
        QVERIFY2(QTest::qWaitFor([&] { return maximised; }, xdisplay::WaitTime),
                 "the button was not taken");
        QVERIFY(QTest::qWaitFor([&] { return Screenshot().copy(window) == before; },
                                xdisplay::WaitTime));
        QVERIFY(!(form.windowState() & Qt::WindowMaximized));
        form.removeEventFilter(&watch);
    }

    void aConflictFlashesOnTheScreen()
    {
        QVERIFY(place(0, 16)); // ace of clubs
        QList<QImage> frames;
        QObject watcher;
        connect(Part<TFlashSequence>("Flashes"), &TFlashSequence::stepShown, &watcher, [&] {
            frames << Screenshot().copy(QRect(clientOnScreen + QPoint(256, 15), QSize(157, 96)));
        });
        QVERIFY(place(4, 17)); // king of clubs: the pair (16, 17)
        QCOMPARE(frames.size(), 4);
        QImage ace = StripPicture(0), king = StripPicture(1);
        QImage aceInverted = ace, kingInverted = king;
        aceInverted.invertPixels();
        kingInverted.invertPixels();
        const auto cell = [](const QImage& f, int which) { return f.copy(which * 86, 0, 71, 96); };
        // The pointer's picture, still over the king where it was pressed,
        // is in the compositor's screenshots: the king is compared around it.
        const QRect pointer(0, 25, 40, 50);
        // Each step is on the screen while the game waits after it.
        const QList<std::pair<QImage, QImage>> expected = {
            {aceInverted, king}, {ace, king}, {ace, kingInverted}, {ace, king}};
        for (int step = 0; step < 4; ++step) {
            const QString at = QStringLiteral("step %1").arg(step);
            QVERIFY2(cell(frames[step], 0) == expected[step].first, qPrintable(at));
            QVERIFY2(sameAround(cell(frames[step], 1), expected[step].second, pointer),
                     qPrintable(at));
        }
    }

    void twoConflictsShowTheErrorMessage()
    {
        QVERIFY(place(0, 16)); // ace of clubs
        QVERIFY(place(4, 17)); // king of clubs
        QString caption, text;
        bool seen = false;
        std::optional<QPoint> okOnScreen;
        bool pointed = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            caption = box->windowTitle();
            text = box->text();
            // The box is wherever the compositor put it: found by its text.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const auto at = label ? WaitToSee(grabbed(label)) : std::nullopt;
            seen = at.has_value();
            QAbstractButton* ok = box->buttons().value(0);
            if (!seen || !ok) {
                box->reject();
                return;
            }
            okOnScreen =
                *at - label->mapTo(box, QPoint(0, 0)) + ok->mapTo(box, ok->rect().center());
            // Pressed once the compositor gives the box the pointer: a press
            // sent sooner would go to the window under it.
            pointed = pointAt(ok, *okOnScreen);
            if (!pointed) {
                box->reject();
                return;
            }
            xdisplay::Click(*okOnScreen);
            park();
        });
        poll.start(20);
        QVERIFY(place(8, 18)); // queen of clubs: the message
        QVERIFY(QTest::qWaitFor([&] { return okOnScreen && !QApplication::activeModalWidget(); },
                                xdisplay::WaitTime));
        QVERIFY2(seen, "the message box is not on the compositor's screen");
        QVERIFY2(pointed, "the message box did not take the pointer");
        QCOMPARE(caption, QStringLiteral("Ошибка!"));
        QVERIFY(text.startsWith(QStringLiteral("В пасьянсе не допускается")));
        // The cards stay, as drawn, once the closed box has faded away.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QImage shot = clientShot(Screenshot());
                for (int i = 0; i < 3; ++i)
                    if (shot.copy(HomePositions[16 + i].Left, HomePositions[16 + i].Top, 71, 96) !=
                        StripPicture(i))
                        return false;
                return true;
            },
            xdisplay::WaitTime));
    }

    void aSolvedGridBringsTheBannerAndFireworks()
    {
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g)
            QVERIFY(place(HomeCellOf(SolutionCard(g)), g));
        QVERIFY(Part<QTimer>("Timer1")->isActive() || Part<QTimer>("ShellTimer")->isActive());
        // The banner's letters, red or yellow, over the emptied hand.
        const QRect banner(0, 0, 250, 56);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return countColours(clientShot(Screenshot()), banner,
                                             {qRgb(255, 0, 0), qRgb(255, 255, 0)}) > 100;
                     },
                     xdisplay::WaitTime),
                 "no banner on the screen");
        // Then sparks over the hand, moving from one screenshot to the next.
        const QRect sky = ToQRect(layout::FireworksArea);
        QImage before;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QImage now = clientShot(Screenshot()).copy(sky);
                         const int sparks =
                             now.width() * now.height() - countColours(now, now.rect(), {Green});
                         const bool moved = !before.isNull() && now != before;
                         before = now;
                         return sparks > 20 && moved;
                     },
                     30000),
                 "no fireworks on the screen");
        // The grid stays as solved under it all.
        const QImage shot = clientShot(Screenshot());
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g)
            QCOMPARE(shot.copy(HomePositions[g].Left, HomePositions[g].Top, 71, 96),
                     StripPicture(SolutionCard(g)));
    }

    void theRulesCoverTheBoardUntilClicked()
    {
        QVERIFY(choose(Part<QMenu>("Help"), Part<QAction>("Rules")));
        const QImage rules =
            Part<TRulesPicture>("Image1")->Picture().convertToFormat(QImage::Format_RGB32);
        QVERIFY(
            QTest::qWaitFor([&] { return clientShot(Screenshot()) == rules.copy(0, 0, 602, 459); },
                            xdisplay::WaitTime));
        click(cellOnScreen(20));
        QVERIFY(
            QTest::qWaitFor([&] { return clientShot(Screenshot()) == dealt; }, xdisplay::WaitTime));
    }

    void aboutOpensAboveTheGameAndCloses()
    {
        // The dialog runs its own loop: it is looked at and closed from there.
        QPointer<TAboutForm> dialog;
        bool opened = false;
        QWindow* transientParent = nullptr;
        QImage emblemPicture;
        std::optional<QPoint> emblem;
        bool pointed = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!AboutDialog() || !AboutDialog()->isVisible())
                return;
            poll.stop();
            dialog = AboutDialog();
            opened = true;
            transientParent = dialog->windowHandle()->transientParent();
            // Found by its emblem, which does not change while it shows.
            emblemPicture = grabbed(dialog->Image1);
            emblem = WaitToSee(emblemPicture);
            if (!emblem) {
                dialog->close();
                return;
            }
            // Its close box, at the right of the title bar Qt draws,
            // is pressed once the compositor gives the dialog the pointer.
            pointed = pointAt(dialog->Image1, *emblem + QPoint(10, 10));
            if (!pointed) {
                dialog->close();
                return;
            }
            const QPoint client = *emblem - dialog->Image1->mapTo(dialog.data(), QPoint(0, 0));
            const QMargins frame = dialog->windowHandle()->frameMargins();
            click(client + QPoint(dialog->width() + frame.right() - 18, -frame.top() / 2));
        });
        poll.start(20);
        QVERIFY(choose(Part<QMenu>("Help"), Part<QAction>("Authors")));
        // Closed, the dialog is gone.
        QVERIFY(QTest::qWaitFor([&] { return opened && !dialog; }, xdisplay::WaitTime));
        QVERIFY2(emblem, "the About dialog is not on the compositor's screen");
        QVERIFY2(pointed, "the About dialog did not take the pointer");
        // Gone from the compositor's screen too before the game is clicked:
        // the program may not yet have told the compositor, and a click sent
        // sooner would land on the closed dialog.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QImage shot = Screenshot();
                         return !shot.isNull() && !FindPicture(shot, emblemPicture);
                     },
                     xdisplay::WaitTime),
                 "the closed About dialog stays on the compositor's screen");
        // Kept above the game by the compositor: it belongs to the game's window.
        QCOMPARE(transientParent, game->form->windowHandle());
        // Back to the game, which takes keys again: F2 deals anew.
        QVERIFY(place(3, 19));
        QVERIFY(
            QTest::qWaitFor([this] { return game->form->isActiveWindow(); }, xdisplay::WaitTime));
        xdisplay::Key(XK_F2);
        QVERIFY(
            QTest::qWaitFor([&] { return clientShot(Screenshot()) == dealt; }, xdisplay::WaitTime));
    }

    void theProgramEndsOnF10()
    {
        // The program writes the protocol it speaks to its error stream: the
        // key is pressed once it has been told it has the keyboard.
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        program.setProcessEnvironment(environment);
        // Keyboard and window lines are kept to show if the program does not
        // end: whether the key came, and whether the window went.
        QByteArray protocol, rest, keyboard;
        bool hasKeyboard = false;
        const auto read = [&] {
            protocol += program.readAllStandardError();
            qsizetype end;
            while ((end = protocol.indexOf('\n')) >= 0) {
                const QByteArray line = protocol.left(end + 1);
                protocol.remove(0, end + 1);
                if (!ProtocolLine.match(QString::fromLocal8Bit(line)).hasMatch()) {
                    rest += line;
                    continue;
                }
                if (line.contains("wl_keyboard@") || line.contains("xdg_toplevel@"))
                    keyboard += line;
                if (line.contains(".enter(") && line.contains("wl_keyboard@"))
                    hasKeyboard = true;
                else if (line.contains(".leave(") && line.contains("wl_keyboard@"))
                    hasKeyboard = false;
            }
        };
        connect(&program, &QProcess::readyReadStandardError, this, read);
        program.start(QStringLiteral(PASYANS_EXE), {});
        QVERIFY(program.waitForStarted());
        QVERIFY2(WaitToSee(dealt, 30000), "the program's board is not on the screen");
        QVERIFY2(QTest::qWaitFor([&] { return hasKeyboard; }, 30000),
                 "the compositor did not give the program the keyboard");
        xdisplay::Key(XK_F10);
        if (!QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 30000)) {
            read();
            qInfo().noquote() << "the program's keyboard and window:\n" + keyboard;
            showWhereItHangs(program.processId());
            QFAIL("the program did not end on F10");
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        read();
        // Nothing but the protocol: no warning from Qt.
        QCOMPARE(QString::fromLocal8Bit(rest + protocol), QString());
    }
};

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
