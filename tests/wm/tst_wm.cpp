// SPDX-License-Identifier: MIT
// The game's windows under a real X window manager, which puts a frame around
// each: the main window is centred on the screen by its outer size, and the
// About dialog is centred on the main window by outer sizes.
#include "GameFixture.h"
#include "MenuClicks.h"
#include "XDisplay.h"
#include "about/Unit2.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <optional>

namespace
{

// A window's outer rectangle, frame included, as the X server has it.
std::optional<QRect> outerRect(unsigned long window)
{
    const auto extents = xdisplay::FrameExtents(window);
    if (!extents)
        return std::nullopt;
    return xdisplay::WindowRect(window).marginsAdded(*extents);
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;

private slots:
    void initTestCase()
    {
        // The frame promised before mapping and the one drawn differ here.
        game = std::make_unique<GameFixture>();
        QVERIFY(QTest::qWaitFor([this] { return outerRect(game->form->winId()).has_value(); },
                                xdisplay::WaitTime));
    }
    void cleanupTestCase() { game.reset(); }

    void mainWindowCentredByItsOuterSize()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect outer;
        // Settled once the frame the window manager drew is known.
        const bool centred = QTest::qWaitFor(
            [&] {
                outer = outerRect(game->form->winId()).value_or(QRect());
                const QPoint off = outer.center() - screen.center();
                return !outer.isEmpty() && qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1;
            },
            xdisplay::WaitTime);
        QVERIFY2(centred, qPrintable(QStringLiteral("outer %1 on a screen of %2")
                                         .arg(describe(outer), describe(screen))));
        // A real frame, with a title bar, is around it.
        const QMargins frame = *xdisplay::FrameExtents(game->form->winId());
        QVERIFY(frame.top() > frame.bottom());
        // The game's own idea of its outer rectangle is the window manager's,
        // once Qt has heard of the last move.
        TForm1& form = *game->form;
        QRect own;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         own = form.frameGeometry();
                         return own == outer;
                     },
                     xdisplay::WaitTime),
                 qPrintable(QStringLiteral("%1 for %2").arg(describe(own), describe(outer))));
    }

    void aboutCentredOnTheMainWindow_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("where it first shows") << false << QPoint() << true;
        QTest::newRow("moved") << true << QPoint(37, 61) << true;
        QTest::newRow("moved again") << true << QPoint(670, 520) << true;
        // A window manager keeps a new window on the screen, so the dialog
        // stays clear of the edges here; the main window's menu bar is off
        // the screen, and the command is run directly.
        QTest::newRow("main window partly off the top") << true << QPoint(300, -100) << false;
    }
    void aboutCentredOnTheMainWindow()
    {
        QFETCH(bool, moved);
        QFETCH(QPoint, to);
        QFETCH(bool, byMenu);
        TForm1& form = *game->form;
        if (moved) {
            form.move(to);
            // Moved on the server, and Qt has heard where to: the
            // window manager tells it after the move, and clicks are aimed
            // by what Qt knows.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const auto outer = outerRect(form.winId());
                    return outer && outer->topLeft() == to &&
                           form.mapToGlobal(QPoint(0, 0)) ==
                               xdisplay::WindowRect(form.winId()).topLeft();
                },
                xdisplay::WaitTime));
        }
        const QRect main = *outerRect(form.winId());

        // Looked at from inside the dialog's own loop, then closed by the
        // window manager's close request.
        TAboutForm* before = AboutDialog();
        QRect opened, expected;
        bool centred = false, ran = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!AboutDialog() || AboutDialog() == before || !AboutDialog()->isVisible() || ran)
                return;
            ran = true;
            poll.stop();
            TAboutForm* dialog = AboutDialog();
            centred = QTest::qWaitFor(
                [&] {
                    const auto outer = outerRect(dialog->winId());
                    if (!outer)
                        return false;
                    opened = *outer;
                    // Each half truncated on its own before the sum.
                    expected = QRect(QPoint(main.left() + main.width() / 2 - opened.width() / 2,
                                            main.top() + main.height() / 2 - opened.height() / 2),
                                     opened.size());
                    const QPoint off = opened.topLeft() - expected.topLeft();
                    return qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2;
                },
                xdisplay::WaitTime);
            xdisplay::CloseWindow(dialog->winId());
        });
        poll.start(5);
        if (byMenu)
            QVERIFY(ChooseMenuItem(form, Part<QMenu>("Help"), Part<QAction>("Authors")));
        else
            Part<QAction>("Authors")->trigger();
        poll.stop();
        QVERIFY2(ran, "the dialog did not open");
        QVERIFY2(centred,
                 qPrintable(QStringLiteral("dialog at %1, expected %2 over %3")
                                .arg(describe(opened), describe(expected), describe(main))));
        // Closed, the dialog is gone.
        QVERIFY(!AboutDialog());
    }
};

QTEST_MAIN(TestWindowManager)
#include "tst_wm.moc"
