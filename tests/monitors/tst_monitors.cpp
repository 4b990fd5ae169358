// SPDX-License-Identifier: MIT
// One X screen cut into three monitors side by side, LEFT and RIGHT of ratio
// 1 and MIDDLE of ratio 2, as a desktop with screens of mixed scale sets
// them: a window moved from one to another keeps its size in logical pixels,
// so that the X server shows the whole of it at the new ratio, nothing cut
// off and no grey beyond it, on the screen it was moved to; the board, the
// rules picture and the About dialog alike.
#include "GameFixture.h"
#include "XDisplay.h"
#include "about/Unit2.h"
#include "platform/WindowFrame.h"
#include "resources/cards/cards.h"
#include "resources/rules/Pictures.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <vector>

using namespace xdisplay;

namespace
{

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

qreal ratioOf(const QString& screen)
{
    return screen == QLatin1String("MIDDLE") ? 2 : 1;
}

// A screen's rectangle in the server's device pixels: its corner is the same
// in Qt's pixels.
QRect deviceRect(const QString& screen)
{
    const QRect logical = screenNamed(screen)->geometry();
    return QRect(logical.topLeft(), logical.size() * ratioOf(screen));
}

// A picture's pixels, with no ratio of their own.
QImage pixels(QImage image)
{
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// What the server shows of a widget, at its window's ratio.
QImage shown(const QWidget* widget)
{
    Drawn();
    const QWidget* window = widget->window();
    const QPoint corner = WindowRect(window->winId()).topLeft();
    const QPoint from = widget->mapTo(window, QPoint(0, 0));
    const QPoint to = from + QPoint(widget->width(), widget->height());
    const qreal ratio = window->devicePixelRatio();
    return Grab(QRect(corner + art::DevicePixel(from, ratio),
                      corner + art::DevicePixel(to, ratio) - QPoint(1, 1)));
}

// Where Qt has a window, in the server's device pixels: its screen's corner
// is the same in both, the rest is at the screen's ratio.
QRect qtHas(const QWidget* window)
{
    const QPoint corner = window->screen()->geometry().topLeft();
    const qreal ratio = window->devicePixelRatio();
    return QRect(corner + (window->geometry().topLeft() - corner) * ratio, window->size() * ratio);
}

// Moves a window to a point, as the player does, and waits until Qt has it
// on the screen at its logical size, and the server shows it where Qt has
// it, at the device size of that at the screen's ratio, wholly on that
// screen. A window manager places it near the point by its own rules.
bool moveOnto(QWidget* window, const QString& screen, QSize logical, QPoint to)
{
    MoveWindow(window->winId(), to);
    return QTest::qWaitFor(
        [&] {
            const QRect device = WindowRect(window->winId());
            return window->screen()->name() == screen &&
                   window->devicePixelRatio() == ratioOf(screen) && window->size() == logical &&
                   device.size() == logical * ratioOf(screen) && device == qtHas(window) &&
                   deviceRect(screen).contains(device);
        },
        xdisplay::WaitTime);
}
bool moveOnto(QWidget* window, const QString& screen, QSize logical)
{
    return moveOnto(window, screen, logical, deviceRect(screen).topLeft() + QPoint(40, 40));
}

// The window has settled where the game puts it, centred on over by its
// outer size (by its inner one where the window manager did not say its
// frame in time), and Qt has heard where: a move asked for before then might
// be undone by the game's own.
// The window is where the window manager, if any, has put it and framed it,
// and Qt knows its frame.
bool settled(const QWidget* window)
{
    const std::optional<QMargins> frame = FrameExtents(window->winId());
    if (qEnvironmentVariableIsSet("PASYANS_FRAMED") && !frame)
        return false;
    const QRect outer = WindowRect(window->winId()).marginsAdded(frame.value_or(QMargins()));
    return window->frameGeometry() == outer;
}

QString describe(const QWidget* window)
{
    const QRect r = WindowRect(window->winId());
    return QStringLiteral("on %1 at ratio %2: %3x%4 device pixels at %7,%8, %5x%6 logical")
        .arg(window->screen()->name())
        .arg(window->devicePixelRatio())
        .arg(r.width())
        .arg(r.height())
        .arg(window->width())
        .arg(window->height())
        .arg(r.x())
        .arg(r.y());
}

} // namespace

class TestMonitors : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    TForm1& form() { return *game->form; }

    // The client area as the drawing code draws it at the window's ratio.
    QImage drawnClient(bool rules)
    {
        const qreal ratio = form().devicePixelRatio();
        if (rules) {
            const QImage picture = pixels(PaintRules(ratio));
            const QPoint end = art::DevicePixel(
                QPoint(form().Client()->width(), form().Client()->height()), ratio);
            return picture.copy(0, 0, end.x(), end.y());
        }
        std::vector<art::BoardCell> cells;
        for (TCard* card : Cells())
            cells.push_back({card->pos(), card->Code()});
        return art::DrawBoard(cells, form().Client()->rect(), ratio);
    }

private slots:
    void initTestCase()
    {
        for (const char* name : {"LEFT", "MIDDLE", "RIGHT"}) {
            const QScreen* screen = screenNamed(QLatin1String(name));
            QVERIFY2(screen,
                     "run on monitors named LEFT, MIDDLE and RIGHT (PASYANS_XVFB_MONITORS)");
            QCOMPARE(screen->devicePixelRatio(), ratioOf(QLatin1String(name)));
        }
        QVERIFY(EnsureFonts());
    }
    void init()
    {
        game = std::make_unique<GameFixture>();
        // Where it was first put is not what is tested here: on a busy machine
        // the window manager may frame it too late for the centring to count
        // the frame.
        QVERIFY(QTest::qWaitFor([this] { return settled(&form()); }, xdisplay::WaitTime));
        // Once Qt knows the frame drawn, the game moves the window for a
        // frame other than the one promised at its next repaint: a move of
        // the test's sent before then would be undone.
        const auto* frame = form().findChild<TWindowFrame*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(frame);
        form().update();
        QVERIFY(QTest::qWaitFor([&] { return frame->Placed() && settled(&form()); },
                                xdisplay::WaitTime));
    }
    void cleanup() { game.reset(); }

    void theWholeClientAreaAtEveryRatio_data()
    {
        QTest::addColumn<bool>("rules");
        QTest::newRow("board") << false;
        QTest::newRow("rules") << true;
    }
    void theWholeClientAreaAtEveryRatio()
    {
        QFETCH(bool, rules);
        if (rules)
            Part<QAction>("Rules")->trigger();
        const QSize logical = form().size();
        // Shown first on the left. Each move is to the other screen, so that
        // the window cannot be found where it is waited for before it has
        // moved.
        QCOMPARE(form().screen()->name(), QStringLiteral("LEFT"));
        for (const char* screen : {"MIDDLE", "LEFT", "MIDDLE", "RIGHT"}) {
            const QString name = QLatin1String(screen);
            QVERIFY2(moveOnto(&form(), name, logical), qPrintable(describe(&form())));
            QCOMPARE(form().Client()->size(), QSize(layout::ClientWidth, layout::ClientHeight));
            QCOMPARE(shown(form().Client()), drawnClient(rules));
        }
    }

    // Qt puts a window on the screen that holds its middle. Moved from a
    // screen of ratio 1 until its middle is a pixel inside one of ratio 2 on
    // its left, the window grows there and stays, wholly on it: grown from
    // its corner it would reach back, put its middle on the screen it came
    // from, shrink there and grow again.
    void aMiddleJustOverTheEdge()
    {
        const QSize logical = form().size();
        QVERIFY(moveOnto(&form(), QStringLiteral("RIGHT"), logical));
        const QRect middle = deviceRect(QStringLiteral("MIDDLE"));
        const QPoint to(middle.right() - 1 - logical.width() / 2, 40);
        QVERIFY2(moveOnto(&form(), QStringLiteral("MIDDLE"), logical, to),
                 qPrintable(describe(&form())));
        QCOMPARE(shown(form().Client()), drawnClient(false));
    }

    // The About dialog opened on the left and moved to the middle and back.
    void theAboutDialogAtEveryRatio()
    {
        const QSize logical(layout::AboutClientWidth, layout::AboutClientHeight);
        QStringList failures;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!AboutDialog() || !AboutDialog()->isVisible() || !AboutDialog()->windowHandle() ||
                !AboutDialog()->windowHandle()->isExposed() ||
                FindWindows(AboutCaption).isEmpty() || !settled(AboutDialog()))
                return;
            poll.stop();
            for (const char* screen : {"MIDDLE", "LEFT"}) {
                const QString name = QLatin1String(screen);
                if (!moveOnto(AboutDialog(), name, logical)) {
                    failures << describe(AboutDialog());
                    break;
                }
                const QImage emblem = shown(AboutDialog()->Image1);
                if (emblem != pixels(PaintEmblem(ratioOf(name))).copy(emblem.rect()))
                    failures << QStringLiteral("the emblem on %1").arg(name);
            }
            AboutDialog()->close();
        });
        poll.start(5);
        Part<QAction>("Authors")->trigger();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }
};

int main(int argc, char** argv)
{
    // Each monitor's ratio by its name, as a desktop of mixed scales sets it.
    qputenv("QT_SCREEN_SCALE_FACTORS", "LEFT=1;MIDDLE=2;RIGHT=1");
    QApplication application(argc, argv);
    TestMonitors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monitors.moc"
