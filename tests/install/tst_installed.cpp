// SPDX-License-Identifier: MIT
// The game as the Debian package installed it: its icons in the icon theme,
// and the program started from /usr/games on a real X server, showing the dealt
// board with its own card pictures and quitting on F10.
#include "Pixels.h"
#include "XDisplay.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <X11/keysym.h>

using namespace xdisplay;

namespace
{

const QString InstalledGame = QStringLiteral("/usr/games/pasyans");
const QString Caption = QStringLiteral("Пасьянс \"Брезальный торвиль\"");
const QString ArtDir = QStringLiteral(PASYANS_ART_DIR);
const QString IconTheme = QStringLiteral("/usr/share/icons/hicolor");
constexpr int ClientWidth = 602, ClientHeight = 459;
constexpr int CardWidth = 71, CardHeight = 96;

// Picture n of the card sheet the build drew, as the game cuts it.
QImage cardPicture(int n)
{
    const QImage sheet =
        QImage(ArtDir + QStringLiteral("/cards.png")).convertToFormat(QImage::Format_RGB32);
    const int columns = sheet.width() / CardWidth;
    return sheet.copy(CardWidth * (n % columns), CardHeight * (n / columns), CardWidth, CardHeight);
}

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT
private slots:
    void iconIsTheGamesOwn_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString folder = QStringLiteral("%1x%1").arg(size);
            QTest::newRow(qPrintable(folder))
                << IconTheme + QStringLiteral("/%1/apps/org.example.Pasyans.png").arg(folder)
                << ArtDir + (size == 32 ? QStringLiteral("/mainicon.png")
                                        : QStringLiteral("/mainicon-%1.png").arg(size))
                << size;
        }
        QTest::newRow("scalable") << IconTheme +
                                         QStringLiteral("/scalable/apps/org.example.Pasyans.svg")
                                  << ArtDir + QStringLiteral("/mainicon.svg") << 0;
    }
    void iconIsTheGamesOwn()
    {
        QFETCH(QString, installed);
        QFETCH(QString, drawn);
        QFETCH(int, size);
        QFile a(installed), b(drawn);
        QVERIFY2(a.open(QIODevice::ReadOnly), qPrintable(installed));
        QVERIFY2(b.open(QIODevice::ReadOnly), qPrintable(drawn));
        QVERIFY(a.readAll() == b.readAll());
        if (size > 0)
            QCOMPARE(QImage(installed).size(), QSize(size, size));
    }

    void runsFromWhereItIsInstalled()
    {
        QProcess game;
        game.start(InstalledGame, {});
        QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));
        const auto stop = qScopeGuard([&game] {
            if (game.state() != QProcess::NotRunning) {
                game.kill();
                game.waitForFinished();
            }
        });

        unsigned long window = 0;
        QVERIFY2(QTest::qWaitFor(
                     [&window] {
                         const auto found = FindWindows(Caption);
                         window = found.value(0);
                         return window != 0;
                     },
                     15000),
                 "no window with the game's caption");
        // The window has the fixed client area below its menu bar.
        const QRect frame = WindowRect(window);
        QCOMPARE(frame.width(), ClientWidth);
        QVERIFY(frame.height() > ClientHeight);
        const QRect client(frame.left(), frame.bottom() + 1 - ClientHeight, ClientWidth,
                           ClientHeight);

        // Painted once the cards stand on the green cloth: the ace of clubs
        // top left shows its left strip, the diamond at the row's end whole,
        // the grid's first cell an empty slot.
        const QImage ace = cardPicture(0).copy(0, 0, 35, CardHeight);
        const QImage diamond = cardPicture(12);
        const QImage slot = cardPicture(16);
        QImage shot;
        const bool painted = QTest::qWaitFor(
            [&] {
                shot = Grab(client);
                return shot.pixel(2, 2) == Green && shot.copy(15, 15, 35, CardHeight) == ace;
            },
            10000);
        QVERIFY2(painted, "the dealt board did not show");
        for (QPoint p : {QPoint(2, 2), QPoint(220, 200), QPoint(240, 450), QPoint(600, 457)})
            QCOMPARE(shot.pixel(p), Green);
        QCOMPARE(shot.copy(121, 15, CardWidth, CardHeight), diamond);
        QCOMPARE(shot.copy(256, 15, CardWidth, CardHeight), slot);

        // Keyboard focus follows the pointer on a bare X server.
        MoveTo(client.center());
        Key(XK_F10);
        // Key() lets events through, so the end may already have been seen.
        QVERIFY2(game.state() == QProcess::NotRunning || game.waitForFinished(10000),
                 "F10 did not end the game");
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        // A missing plugin, font or picture shows as a warning here.
        const QByteArray errors = game.readAllStandardError();
        QVERIFY2(errors.isEmpty(), errors.constData());
    }
};

QTEST_GUILESS_MAIN(TestInstalled)
#include "tst_installed.moc"
