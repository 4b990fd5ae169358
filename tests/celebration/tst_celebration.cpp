// SPDX-License-Identifier: MIT
// The victory celebration on a real window: won with real clicks, ended with
// real keys, checked by what the X server shows.
#include "GameFixture.h"
#include "MenuClicks.h"
#include "Pixels.h"
#include "Solution.h"
#include "XDisplay.h"
#include "celebration/CelebrationRunner.h"
#include "celebration/Fireworks.h"
#include "core/CardModel.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

using namespace xdisplay;

namespace
{

const QRgb Black = qRgb(0, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Red = qRgb(255, 0, 0);

constexpr int BannerInterval = timing::BannerInterval;
constexpr int BannerFrames = timing::BannerFrames;
// The strip above the fireworks area, where the banner stands alone.
const QRect BannerStrip(0, 0, 602, 56);
// The part of it that only the banner draws on once the hand is empty.
const QRect BannerOverHand(0, 0, 250, 56);
const QRect FireworksArea = ToQRect(layout::FireworksArea);

QFont bannerReferenceFont()
{
    // What "Times New Roman" comes out as here.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(18);
    return font;
}

// The two banner lines in the given colour, each on a green box of its own
// extent, drawn independently of the game over a screenshot.
QImage withBanner(const QImage& under, QRgb colour)
{
    QImage image = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const QFont font = bannerReferenceFont();
    p.setFont(font);
    const QFontMetrics fm(font, &image);
    const std::pair<QPoint, QString> lines[] = {
        {QPoint(3, 5), QStringLiteral("ПАСЬЯНС РАЗЛОЖЕН")},
        {QPoint(35, 30), QStringLiteral("ПОЗДРАВЛЯЕМ !!!")}};
    for (const auto& [at, text] : lines) {
        p.fillRect(QRect(at, QSize(fm.horizontalAdvance(text), fm.height())), QColor(Green));
        p.setPen(QColor(colour));
        p.drawText(at + QPoint(0, fm.ascent()), text);
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++n;
    return n;
}

} // namespace

class TestCelebration : public QObject
{
    Q_OBJECT

    // One tick of the banner timer, as the handler left things.
    struct Tick {
        qint64 at = 0; // ms since the winning press
        int counterBefore = 0;
        int counterAfter = 0;
        bool handedOver = false; // Timer1 off after it
        std::size_t particles = 0;
        QImage shot; // the client area once the frame is painted
    };

    // What a fireworks frame drew, and the screen as it stood at the next
    // frame's tick.
    struct FireworksFrame {
        std::vector<TParticle> sparks;
        std::vector<TShell> shells;
        QImage shot; // the fireworks area
    };

    std::unique_ptr<GameFixture> game;
    QList<Tick> ticks;
    QList<FireworksFrame> fireworks;
    int fireworksToWatch = 0;
    std::optional<FireworksFrame> lastFireworks;
    QElapsedTimer sinceWin;
    int fireworksDue = 0;
    QImage startShot;

    TForm1& form() { return *game->form; }
    QImage shotClient() { return Grab(game->ClientRect()); }
    QRect helpOnTheBar()
    {
        QMenuBar* bar = form().menuBar();
        const QRect r = bar->actionGeometry(Part<QMenu>("Help")->menuAction());
        return QRect(bar->mapToGlobal(r.topLeft()), r.size());
    }

    // Fills the grid with a solution; the clock starts as the winning press
    // goes out.
    void win()
    {
        for (CellIndex g = FirstGridCell; g < LastGridCell; ++g)
            game->Place(HomeCellOf(SolutionCard(g)), g);
        Click(game->CellPoint(HomeCellOf(SolutionCard(LastGridCell))));
        MoveTo(game->CellPoint(LastGridCell));
        sinceWin.start();
        Press(Left);
        Release(Left);
        QVERIFY(Part<QTimer>("Timer1")->isActive());
    }

    void choose(QMenu* menu, QAction* item) { QVERIFY(ChooseMenuItem(form(), menu, item)); }

    bool shotsTaken(int count)
    {
        return ticks.size() >= count && std::all_of(ticks.begin(), ticks.begin() + count,
                                                    [](const Tick& t) { return !t.shot.isNull(); });
    }

    // The banner's nine frames over what the window showed before them.
    void checkBanner(const QImage& under)
    {
        QVERIFY(QTest::qWaitFor([this] { return shotsTaken(BannerFrames); }, xdisplay::WaitTime));
        // The banner's timer is off after its last frame: no other comes.
        QVERIFY(!Part<QTimer>("Timer1")->isActive());
        QCOMPARE(ticks.size(), BannerFrames);
        for (int i = 0; i < BannerFrames; ++i) {
            const Tick& t = ticks[i];
            QCOMPARE(t.counterBefore, i);
            QCOMPARE(t.handedOver, i == BannerFrames - 1);
            // Never before its place on the 300 ms grid from the winning
            // move (a busy machine may bring it later, never earlier).
            QVERIFY2(t.at >= (i + 1) * BannerInterval - 5,
                     qPrintable(QString("frame %1 at %2 ms").arg(i).arg(t.at)));
            const QRgb colour = (i % 2 == 0) ? Yellow : Red;
            const QRgb other = (i % 2 == 0) ? Red : Yellow;
            QVERIFY2(countColour(t.shot, BannerOverHand, colour) > 300,
                     qPrintable(QString("frame %1").arg(i)));
            QCOMPARE(countColour(t.shot, BannerOverHand, other), 0);
            QCOMPARE(t.shot.copy(BannerStrip), withBanner(under, colour).copy(BannerStrip));
        }
        QCOMPARE(Part<QTimer>("Timer1")->interval(), BannerInterval);
        // The system the fireworks start from is empty, and the next win
        // blinks from the first frame again.
        QCOMPARE(ticks.last().particles, std::size_t(0));
        QCOMPARE(ticks.last().counterAfter, 0);
    }

    // Waits for fireworks pixels in the hand area after the banner's
    // hand-over; everything there is then green, a black rim or a
    // particle colour.
    void checkFireworks()
    {
        std::set<QRgb> palette;
        for (Colour c : SparkColours)
            palette.insert(c.Argb());
        for (Colour c : ShellColours)
            palette.insert(c.Argb());
        const QRect area(game->ClientToGlobal(FireworksArea.topLeft()), FireworksArea.size());
        QImage shot;
        int lit = 0;
        // The first shell goes up at once after the hand-over; how soon it
        // shows depends on the machine, so this only waits for it.
        const bool shown = QTest::qWaitFor(
            [&] {
                shot = Grab(area);
                lit = 0;
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = 0; x < shot.width(); ++x)
                        lit += palette.count(shot.pixel(x, y) | 0xFF000000u) ? 1 : 0;
                return lit > 0;
            },
            10000);
        QVERIFY2(shown && lit > 0, "no fireworks after the banner");
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb c = shot.pixel(x, y) | 0xFF000000u;
                QVERIFY2(c == Green || c == Black || palette.count(c),
                         qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(c, 8, 16)));
            }

        // A few frames against the particles they drew: nothing outside the
        // particles' squares (the area is wiped every frame), and each shell
        // in the colour of its place in the list.
        fireworks.clear();
        fireworksToWatch = 5;
        QVERIFY(QTest::qWaitFor([this] { return fireworks.size() >= 5; }, xdisplay::WaitTime));
        fireworksToWatch = 0;
        const auto square = [](const TBaseParticle& p) {
            return QRect(
                QPoint(int(std::trunc(p.X)), int(std::trunc(p.Y))),
                QPoint(int(std::trunc(p.X + p.Size)) - 1, int(std::trunc(p.Y + p.Size)) - 1));
        };
        int shellsSeen = 0;
        for (const FireworksFrame& f : fireworks) {
            QImage covered(f.shot.size(), QImage::Format_Grayscale8);
            covered.fill(0);
            QPainter mark(&covered);
            for (const TParticle& p : f.sparks)
                mark.fillRect(square(p), Qt::white);
            for (const TShell& p : f.shells)
                mark.fillRect(square(p), Qt::white);
            mark.end();
            for (int y = 0; y < f.shot.height(); ++y)
                for (int x = 0; x < f.shot.width(); ++x)
                    if (qGray(covered.pixel(x, y)) == 0)
                        QCOMPARE(f.shot.pixel(x, y) | 0xFF000000u, Green);
            for (std::size_t i = 0; i < f.shells.size(); ++i) {
                const QRect r = square(f.shells[i]);
                const QPoint centre = r.center();
                const bool coveredLater =
                    std::any_of(f.shells.begin() + i + 1, f.shells.end(),
                                [&](const TShell& s) { return square(s).contains(centre); });
                if (!f.shot.rect().contains(r) || coveredLater)
                    continue;
                QCOMPARE(f.shot.pixel(centre) | 0xFF000000u,
                         ShellColours[i % ShellColours.size()].Argb());
                ++shellsSeen;
            }
        }
        QVERIFY(shellsSeen > 0);
    }

private slots:
    void initTestCase()
    {
        // The banner's face stands in for "Times New Roman" and has every
        // letter of it, so the picture comparison is about Cyrillic text.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(),
                 QStringLiteral("Liberation Serif"));
        const QFontMetrics fm(bannerReferenceFont());
        for (QChar ch : QStringLiteral("ПАСЬЯНС РАЗЛОЖЕН ПОЗДРАВЛЯЕМ !!!"))
            QVERIFY(fm.inFont(ch));
    }

    void init()
    {
        game = std::make_unique<GameFixture>();
        game->RestPointer();
        startShot = shotClient();
        ticks.clear();
        connect(Celebrations(), &TCelebrationRunner::bannerFrameShown, this,
                [this](std::int32_t frameIndex) {
                    Tick t;
                    t.counterBefore = frameIndex;
                    t.at = sinceWin.elapsed();
                    t.counterAfter = Celebrations()->Victory().BlinkCounter();
                    t.handedOver = !Part<QTimer>("Timer1")->isActive();
                    t.particles = Celebrations()->Victory().Particles().Sparks.size() +
                                  Celebrations()->Victory().Particles().Shells.size();
                    t.shot = shotClient();
                    ticks << t;
                });
        fireworks.clear();
        fireworksToWatch = 0;
        fireworksDue = 0;
        lastFireworks.reset();
        connect(Celebrations(), &TCelebrationRunner::frameDue, this, [this] {
            ++fireworksDue;
            // The previous frame has been on the screen for a whole interval.
            if (fireworksToWatch > 0 && lastFireworks) {
                lastFireworks->shot = Grab(
                    QRect(game->ClientToGlobal(FireworksArea.topLeft()), FireworksArea.size()));
                fireworks << *lastFireworks;
                --fireworksToWatch;
            }
            lastFireworks = FireworksFrame{Celebrations()->Victory().Particles().Sparks,
                                           Celebrations()->Victory().Particles().Shells,
                                           {}};
        });
    }
    void cleanup() { game.reset(); }

    void winBlinksThenFireworksUntilF2()
    {
        const QImage helpAvailable = Grab(helpOnTheBar());
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(Celebrations()->Victory().BlinkCounter(), 0);
            ticks.clear();
            win();
            if (QTest::currentTestFailed())
                return;
            // Nothing shows until the first frame.
            const QImage won = shotClient();
            QVERIFY(ticks.isEmpty());
            QCOMPARE(countColour(won, BannerOverHand, Green),
                     BannerOverHand.width() * BannerOverHand.height());

            checkBanner(won);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(!Part<QMenu>("Help")->menuAction()->isEnabled());
            // The bar shows it greyed once it has been repainted.
            QVERIFY(QTest::qWaitFor([&] { return Grab(helpOnTheBar()) != helpAvailable; },
                                    xdisplay::WaitTime));
            QVERIFY(Part<TFireworks>("PaintBox1")->isVisible());
            checkFireworks();
            if (QTest::currentTestFailed())
                return;
            QVERIFY(Part<QTimer>("SalutTimer")->isActive() &&
                    Part<QTimer>("ShellTimer")->isActive());
            // The last frame stays above the fireworks.
            QCOMPARE(shotClient().copy(BannerStrip), withBanner(won, Yellow).copy(BannerStrip));

            Key(XK_F2);
            QVERIFY(!Part<TFireworks>("PaintBox1")->isVisible());
            QVERIFY(!Part<QTimer>("SalutTimer")->isActive() &&
                    !Part<QTimer>("ShellTimer")->isActive());
            QVERIFY(Celebrations()->Victory().Particles().Sparks.empty() &&
                    Celebrations()->Victory().Particles().Shells.empty());
            QVERIFY(Part<QMenu>("Help")->menuAction()->isEnabled());
            QCOMPARE(shotClient(), startShot);
            QCOMPARE(Grab(helpOnTheBar()), helpAvailable);
        }
    }

    // The last frame stays after the hand-over until the window is next
    // repainted: covering and uncovering the window wipes it for good.
    void lastFrameGoesWithTheNextRepaint()
    {
        win();
        const QImage won = shotClient();
        const QImage lastFrame = withBanner(won, Yellow).copy(BannerStrip);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return Part<QTimer>("SalutTimer")->isActive() &&
                       shotClient().copy(BannerStrip) == lastFrame;
            },
            6000));
        {
            QWidget cover(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
            cover.setGeometry(game->ClientRect());
            cover.show();
            QVERIFY(QTest::qWaitForWindowExposed(&cover));
        }
        QVERIFY(
            QTest::qWaitFor([&] { return shotClient().copy(BannerStrip) == won.copy(BannerStrip); },
                            xdisplay::WaitTime));
        // Frames of fireworks later, it is still gone.
        fireworksToWatch = 5;
        QVERIFY(QTest::qWaitFor([this] { return fireworks.size() >= 5; }, 5000));
        QCOMPARE(shotClient().copy(BannerStrip), won.copy(BannerStrip));
    }

    void newGameDuringTheBannerEndsIt()
    {
        win();
        QVERIFY(QTest::qWaitFor([this] { return shotsTaken(3); }, xdisplay::WaitTime));
        Key(XK_F2);
        const qsizetype frames = ticks.size();
        QVERIFY(!Part<QTimer>("Timer1")->isActive());
        QCOMPARE(Celebrations()->Victory().BlinkCounter(), 0);
        QCOMPARE(ticks.size(), frames);
        QVERIFY(!Part<QTimer>("ShellTimer")->isActive() && !Part<QTimer>("SalutTimer")->isActive());
        QVERIFY(!Part<TFireworks>("PaintBox1")->isVisible());
        QVERIFY(Celebrations()->Victory().Particles().Sparks.empty() &&
                Celebrations()->Victory().Particles().Shells.empty());
        QVERIFY(Part<QMenu>("Help")->menuAction()->isEnabled());
        QCOMPARE(shotClient(), startShot);
    }

    void rulesDuringTheBannerShowTheTextOverThePicture()
    {
        win();
        QVERIFY(QTest::qWaitFor([this] { return shotsTaken(2); }, xdisplay::WaitTime));
        choose(Part<QMenu>("Help"), Part<QAction>("Rules"));
        QVERIFY(Part<TRulesPicture>("Image1")->isVisible());
        const qsizetype next = ticks.size();
        QVERIFY(next < BannerFrames - 1);
        QVERIFY(QTest::qWaitFor([&] { return shotsTaken(int(next) + 1); }, xdisplay::WaitTime));
        const Tick& t = ticks[next];
        const QImage rules = Part<TRulesPicture>("Image1")
                                 ->Picture()
                                 .convertToFormat(QImage::Format_RGB32)
                                 .copy(0, 0, 602, 459);
        const QRgb colour = (t.counterBefore % 2 == 0) ? Yellow : Red;
        QCOMPARE(t.shot, withBanner(rules, colour));
    }

    void closingTheWindowDuringTheFireworks_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("close box") << true;
        QTest::newRow("window destroyed") << false;
    }
    void closingTheWindowDuringTheFireworks()
    {
        QFETCH(bool, closeBox);
        // The banner as a win starts it, sped up to its hand-over.
        Part<QTimer>("Timer1")->setInterval(10);
        Part<QTimer>("Timer1")->start();
        QVERIFY(QTest::qWaitFor(
            [this] {
                return Part<QTimer>("SalutTimer")->isActive() &&
                       !Celebrations()->Victory().Particles().Sparks.empty();
            },
            xdisplay::WaitTime));
        // Some frames of fireworks on.
        const int due = fireworksDue;
        QVERIFY(QTest::qWaitFor([&] { return fireworksDue >= due + 10; }, xdisplay::WaitTime));
        QVERIFY(Part<QTimer>("SalutTimer")->isActive() && Part<QTimer>("ShellTimer")->isActive());
        if (closeBox) {
            // As the program runs: the loop ends when the window closes, and
            // the window goes after it.
            const unsigned long window = form().winId();
            QTimer::singleShot(100, [window] { CloseWindow(window); });
            bool stuck = false;
            QTimer watchdog;
            watchdog.setSingleShot(true);
            QObject::connect(&watchdog, &QTimer::timeout, [&stuck] {
                stuck = true;
                QCoreApplication::quit();
            });
            watchdog.start(60000);
            QApplication::exec();
            QVERIFY(!stuck);
            QVERIFY(!form().isVisible());
        }
        QPointer<TFireworks> paintBox = Part<TFireworks>("PaintBox1");
        game->form.reset();
        QVERIFY(paintBox.isNull());
        // Whatever the timers had queued finds nothing to draw on: the
        // sanitizer run is what would see a frame drawn on a freed widget.
        Drawn();
    }
};

QTEST_MAIN(TestCelebration)
#include "tst_celebration.moc"
