// SPDX-License-Identifier: MIT
// Starts the game's executable, finds its window on the X server, checks what
// it shows, and ends it the ways a player does.
#include "Pixels.h"
#include "XDisplay.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <X11/keysym.h>

#include <cstdio>

#include <sys/resource.h>

using namespace xdisplay;

namespace
{

const QString Caption = QStringLiteral("Пасьянс \"Брезальный торвиль\"");
const QString AboutCaption = QStringLiteral("О пасьянсе");
constexpr int ClientWidth = 602, ClientHeight = 459;
// The About dialog's version line, in the dialog's client pixels.
const QRect VersionLine(5 + 152, 5 + 88, 185, 18);

// Picture n of the card strip the game is built with.
QImage picture(int n)
{
    static const QImage strip =
        QImage(QStringLiteral(PASYANS_ART_DIR "/cards.png")).convertToFormat(QImage::Format_RGB32);
    return strip.copy(71 * (n % 4), 96 * (n / 4), 71, 96);
}

struct Running {
    QProcess process;
    unsigned long window = 0;

    bool start(const QString& program = QStringLiteral(PASYANS_EXE))
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {});
        if (!process.waitForStarted())
            return false;
        return QTest::qWaitFor(
            [this] {
                const auto found = FindWindows(Caption);
                if (found.isEmpty())
                    return false;
                window = found.first();
                return true;
            },
            10000);
    }
    // Waits until the window shows the dealt board (the last grid slot and
    // the bottom hand row's right-hand card drawn): the game is then mapped,
    // painted and in its loop, ready for input. Returns the client area.
    QImage waitForBoard()
    {
        QImage client;
        const bool shown = QTest::qWaitFor(
            [this, &client] {
                const QRect r = WindowRect(window);
                if (r.height() <= ClientHeight)
                    return false;
                client =
                    Grab(QRect(r.x(), r.bottom() + 1 - ClientHeight, ClientWidth, ClientHeight));
                return client.copy(256 + 86 * 3, 15 + 111 * 3, 71, 96) == picture(16) &&
                       client.copy(121, 15 + 111 * 3, 71, 96) == picture(15);
            },
            xdisplay::WaitTime);
        return shown ? client : QImage();
    }
    ~Running()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

// The darkest grey level of each row of text in a menu picture, top to
// bottom: black for a usable command, grey for an unavailable one. Rows only
// a pixel or two high are separator lines, not text.
QList<int> textRowsDarkness(const QImage& grab)
{
    // The popup is the light area near the grab's top-left corner.
    int left = 0;
    while (left < grab.width() - 1 && qGray(grab.pixel(left, 4)) < 200)
        ++left;
    // No popup there yet.
    if (left + 2 >= grab.width())
        return {};
    const int background = qGray(grab.pixel(left + 2, 4));
    const auto isBackground = [&](int x, int y) {
        return qAbs(qGray(grab.pixel(x, y)) - background) < 40;
    };
    int width = left + 2, height = 4;
    while (width < grab.width() && isBackground(width, 4))
        ++width;
    while (height < grab.height() && isBackground(left + 2, height))
        ++height;
    QList<int> rows;
    int start = -1, darkest = 255;
    for (int y = 0; y <= height; ++y) {
        int line = 255;
        for (int x = left + 10; y < height && x < width - 4; ++x)
            line = qMin(line, qGray(grab.pixel(x, y)));
        if (line < background - 30) {
            if (start < 0)
                start = y, darkest = 255;
            darkest = qMin(darkest, line);
        } else if (start >= 0) {
            if (y - start > 3)
                rows << darkest;
            start = -1;
        }
    }
    return rows;
}

// A display number no X server answers on.
QString unusedDisplay()
{
    for (int n = 90;; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
}

bool hasYellow(const QImage& pixels)
{
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if ((pixels.pixel(x, y) & 0xFFFFFF) == 0xFFFF00)
                return true;
    return false;
}

} // namespace

class TestBinary : public QObject
{
    Q_OBJECT
private slots:
    void showsTheDealtBoard()
    {
        Running game;
        QVERIFY(game.start());
        const QImage client = game.waitForBoard();
        QVERIFY(!client.isNull());
        const QRect window = WindowRect(game.window);
        QCOMPARE(window.width(), ClientWidth);
        QVERIFY(window.height() > ClientHeight);
        // Centred on the desktop (there is no frame on a bare X server).
        const QPoint offCentre =
            window.center() - QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QString("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        const int menuBar = window.height() - ClientHeight;
        // The right-hand card of each hand row shows whole: diamonds, ranks top to bottom.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(client.copy(121, 15 + 111 * row, 71, 96), picture(12 + row));
        // The ace of clubs shows its left strip.
        QCOMPARE(client.copy(15, 15, 35, 96), picture(0).copy(0, 0, 35, 96));
        for (int cell = 0; cell < 16; ++cell)
            QCOMPARE(client.copy(256 + 86 * (cell % 4), 15 + 111 * (cell / 4), 71, 96),
                     picture(16));
        QCOMPARE(client.pixel(220, 200), Green);
        QCOMPARE(client.pixel(600, 457), Green);

        // The Game menu, opened: of its four commands only Undo is greyed.
        MoveTo(window.center());
        Click(window.topLeft() + QPoint(15, menuBar / 2));
        QList<int> darkest;
        // Новая игра, Отменить ход, Раздать с подсказкой, Выход
        QVERIFY(QTest::qWaitFor(
            [&] {
                darkest = textRowsDarkness(Grab(QRect(window.x(), window.y() + menuBar, 220, 160)));
                return darkest.size() == 4;
            },
            xdisplay::WaitTime));
        for (int enabled : {0, 2, 3})
            QVERIFY2(darkest[1] > darkest[enabled] + 60, qPrintable(QString("undo %1, item %2: %3")
                                                                        .arg(darkest[1])
                                                                        .arg(enabled)
                                                                        .arg(darkest[enabled])));
        Key(XK_Escape);
    }

    void endsWithExitCodeZero_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("duringFlashes");
        QTest::newRow("F10") << "F10" << false;
        QTest::newRow("Shift+F10") << "Shift+F10" << false;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("Exit in the Game menu") << "menu" << false;
        QTest::newRow("F10 during the flashes") << "F10" << true;
        QTest::newRow("close box during the flashes") << "close" << true;
    }
    void endsWithExitCodeZero()
    {
        QFETCH(QString, how);
        QFETCH(bool, duringFlashes);
        Running game;
        QVERIFY(game.start());
        QVERIFY(!game.waitForBoard().isNull());
        const QRect window = WindowRect(game.window);
        // Keyboard focus follows the pointer on a bare X server.
        MoveTo(window.center());
        if (duringFlashes) {
            const QPoint client(window.x(), window.bottom() + 1 - ClientHeight);
            const auto cell = [&](int left, int top) { return client + QPoint(left, top); };
            // The ace of clubs, then the king of clubs beside it: one pair.
            Click(cell(25, 55));
            Click(cell(266, 55));
            Click(cell(25, 55 + 111));
            Click(cell(352, 55));
            const QRect pair(cell(256, 15), QSize(157, 96));
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const QImage shot = Grab(pair);
                    return shot.copy(0, 0, 71, 96) == Inverted(picture(0)) ||
                           shot.copy(86, 0, 71, 96) == Inverted(picture(1));
                },
                xdisplay::WaitTime));
        }
        if (how == "F10") {
            Key(XK_F10);
        } else if (how == "Shift+F10") {
            Key(XK_F10, {XK_Shift_L});
        } else if (how == "close") {
            CloseWindow(game.window);
        } else {
            Click(window.topLeft() + QPoint(15, 8)); // "Игра" on the menu bar
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return textRowsDarkness(
                               Grab(
                                   QRect(window.x(), window.bottom() + 1 - ClientHeight, 220, 160)))
                               .size() == 4;
                },
                xdisplay::WaitTime));
            // Up from the top wraps to the menu's last item, "Выход".
            Key(XK_Up);
            Key(XK_Return);
        }
        // Already over, or ending soon.
        QVERIFY(game.process.state() == QProcess::NotRunning ||
                game.process.waitForFinished(10000));
        QCOMPARE(game.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.process.exitCode(), 0);
    }

    // With no display to open, one line says why and the game ends with
    // status 1, not with an abort.
    void failsCleanlyWithoutADisplay_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("none named") << QString();
        QTest::newRow("no server there") << unusedDisplay();
    }
    void failsCleanlyWithoutADisplay()
    {
        QFETCH(QString, display);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(PASYANS_EXE), {});
        QVERIFY(game.waitForFinished(60000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        QVERIFY2(said.count(QLatin1Char('\n')) == 1 && said.endsWith(QLatin1Char('\n')),
                 qPrintable(said));
        QVERIFY2(said.contains(QLatin1String("DISPLAY")) &&
                     said.contains(QLatin1String("WAYLAND_DISPLAY")),
                 qPrintable(said));
    }

    // A ratio the game cannot draw, an unknown platform, or a window that
    // cannot be made for lack of memory: one line names the cause, and the
    // game ends at once with status 1 rather than staying on, unseen.
    void failsWithOneLineAndStatusOne_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cause");
        QTest::newRow("scale 0") << "QT_SCALE_FACTOR"
                                 << "0"
                                 << "zero";
        QTest::newRow("scale -2") << "QT_SCALE_FACTOR"
                                  << "-2"
                                  << "negative";
        QTest::newRow("scale nan") << "QT_SCALE_FACTOR"
                                   << "nan"
                                   << "not a number";
        QTest::newRow("scale of letters") << "QT_SCALE_FACTOR"
                                          << "abc"
                                          << "not a number";
        QTest::newRow("scale 1e9") << "QT_SCALE_FACTOR"
                                   << "1e9"
                                   << "larger than any screen";
        QTest::newRow("scale 60") << "QT_SCALE_FACTOR"
                                  << "60"
                                  << "larger than any screen";
        QTest::newRow("screen scale 1e9") << "QT_SCREEN_SCALE_FACTORS"
                                          << "1e9"
                                          << "larger than any screen";
        QTest::newRow("screen scale inf") << "QT_SCREEN_SCALE_FACTORS"
                                          << "inf"
                                          << "larger than any screen";
        QTest::newRow("unknown platform") << "QT_QPA_PLATFORM"
                                          << "nosuchplatform"
                                          << "no platform this Qt has";
        QTest::newRow("too little memory") << ""
                                           << ""
                                           << "cannot be made";
    }
    void failsWithOneLineAndStatusOne()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, cause);
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (variable.isEmpty()) {
#if defined(__SANITIZE_ADDRESS__)
            QSKIP("AddressSanitizer reserves more address space than the limit");
#endif
            // As "ulimit -v 100000" does: Qt cannot start a thread it needs.
            game.setChildProcessModifier([] {
                const rlimit limit{100000 * 1024, 100000 * 1024};
                setrlimit(RLIMIT_AS, &limit);
            });
        } else {
            env.insert(variable, value);
        }
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(PASYANS_EXE), {});
        QVERIFY(game.waitForFinished(-1));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        QVERIFY2(said.count(QLatin1Char('\n')) == 1 && said.endsWith(QLatin1Char('\n')),
                 qPrintable(said));
        QVERIFY2(said.contains(cause), qPrintable(said));
        if (!variable.isEmpty())
            QVERIFY2(said.contains(variable) && said.contains(value), qPrintable(said));
        QVERIFY(FindWindows(Caption).isEmpty());
    }

    // The About dialog names the version of the program running, also after
    // an upgrade has put another file at its path, or its file is gone.
    void aboutNamesTheRunningVersion()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString copy = scratch.filePath(QStringLiteral("pasyans"));
        QImage installed; // the version line as the unchanged copy shows it
        for (const char* change : {"none", "replaced", "removed"}) {
            QFile::remove(copy);
            QVERIFY(QFile::copy(QStringLiteral(PASYANS_EXE), copy));
            Running game;
            QVERIFY(game.start(copy));
            QVERIFY(!game.waitForBoard().isNull());
            if (qstrcmp(change, "replaced") == 0) {
                // As a package upgrade does: the new file renamed over the old.
                const QString next = copy + QStringLiteral(".new");
                QFile file(next);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("#!/bin/sh\n");
                file.close();
                QVERIFY(std::rename(QFile::encodeName(next), QFile::encodeName(copy)) == 0);
            } else if (qstrcmp(change, "removed") == 0) {
                QVERIFY(QFile::remove(copy));
            }
            // Help, About, from the Game menu opened with a click.
            const QRect window = WindowRect(game.window);
            const int menuBar = window.height() - ClientHeight;
            MoveTo(window.center());
            Click(window.topLeft() + QPoint(15, menuBar / 2));
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return textRowsDarkness(Grab(QRect(window.x(), window.y() + menuBar, 220, 160)))
                               .size() == 4;
                },
                xdisplay::WaitTime));
            Key(XK_Right);
            Key(XK_Up);
            Key(XK_Return);
            QRect dialog;
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const auto found = FindWindows(AboutCaption);
                    if (found.isEmpty())
                        return false;
                    dialog = WindowRect(found.first());
                    return !dialog.isEmpty();
                },
                xdisplay::WaitTime));
            const QRect line = VersionLine.translated(dialog.topLeft());
            if (qstrcmp(change, "none") == 0) {
                QVERIFY(QTest::qWaitFor(
                    [&] {
                        installed = Grab(line);
                        return hasYellow(installed);
                    },
                    xdisplay::WaitTime));
            } else {
                QVERIFY2(
                    QTest::qWaitFor([&] { return Grab(line) == installed; }, xdisplay::WaitTime),
                    change);
            }
        }
    }
};

QTEST_MAIN(TestBinary)
#include "tst_binary.moc"
