// SPDX-License-Identifier: MIT
#include "Parts.h"
#include "Pixels.h"
#include "XDisplay.h"
#include "about/Title.h"
#include "about/Unit2.h"
#include "app/Unit1.h"
#include "core/Palette.h"
#include "core/TitleColours.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <memory>
#include <tuple>

namespace
{

// Drives the About dialog through the X server and judges it by what is really on screen: window
// rectangles, grabbed pixels, offered icons and pointer movements. withDialog runs a test's body
// from a timer inside the dialog's modal loop, then closes the dialog so that the opening call can
// return. The tests share one main window, so its position and the title colour it holds carry
// over from one test to the next. Tests that depend on a position move the window first, and
// titleAndVersion also depends on running before uncoveredTitleIsPlainGreen, which lets a frame
// change the colour.
constexpr int TitleLetters = 10;

QRect onScreen(QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The dialog's window as the X server has it mapped, or an empty rectangle.
QRect mappedDialog()
{
    // Exactly one match counts. With none, or with two windows of that caption, the rectangle is
    // empty, so a caller that polls for a non-empty one goes on waiting.
    const auto windows = xdisplay::FindWindows(AboutCaption);
    return windows.size() == 1 ? xdisplay::WindowRect(windows.front()) : QRect();
}

// The conversion drops the alpha and gives an opaque colour, which matters because QColor's
// comparison includes alpha.
QColor colourOf(Colour c)
{
    return QColor::fromRgb(c.Argb());
}

// A colour number of the title's arithmetic, 0x00BBGGRR.
QColor numbered(std::int32_t bgr)
{
    // The low byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QColor textColour(QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// One differing pixel is enough to fail, and the match is exact, alpha bits included. An image
// without pixels counts as plain.
bool plain(const QImage& pixels, Colour colour)
{
    const QRgb want = colour.Argb();
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.pixel(x, y) != want)
                return false;
    return true;
}

// Looks for a single pixel of exactly this colour, so smoothed letter edges do no harm as long as
// some part of the stroke is solid.
bool holds(const QImage& pixels, const QRect& cell, const QColor& colour)
{
    const QRgb want = colour.rgb();
    // Clipped because reading a pixel outside the image is invalid. A cell wholly outside leaves
    // an empty rectangle, the loops do not run and the answer is false.
    const QRect r = cell & pixels.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pixels.pixel(x, y) == want)
                return true;
    return false;
}

// Checks the title on screen against one frame drawn from base; returns a
// description of the first mismatch, empty if none.
QString frameMismatch(const QImage& title, std::int32_t base)
{
    const auto shifts = TitleShifts(TitleLetters);
    for (int i = 0; i < TitleLetters; ++i) {
        // Characters with the same index share a colour on both lines. For i = 3 it is looked for
        // at x 60 to 79 on the first line and at x 75 to 99 on the second.
        const QColor colour = numbered(ShiftColour(base, shifts[i]));
        if (!holds(title, QRect(20 * i, 0, 20, 24), colour))
            return QStringLiteral("first line, letter %1").arg(i + 1);
        // The second line's letters stand at 25 to 175.
        if (i >= 1 && i <= 7 && !holds(title, QRect(25 * i, 30, 25, 24), colour))
            return QStringLiteral("second line, character %1").arg(i + 1);
    }
    return {};
}

} // namespace

// Qt Test runs the slots in the order declared here, and that order matters because of the shared
// window.
class TestAboutX : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensCentred_data();
    void opensCentred();
    void titleAndVersion();
    void uncoveredTitleIsPlainGreen();
    void creditHint();
    void carriesTheProgramIcon();

private:
    // Made in initTestCase and destroyed in cleanupTestCase, while the application object still
    // exists.
    std::unique_ptr<TForm1> m_form;

    // Opens the dialog with open(), runs body once it is on screen and
    // painted, inside its modal loop, then closes it.
    void withDialog(const std::function<void()>& open,
                    const std::function<void(TAboutForm*)>& body);
    void openFromMenu();
    void moveMainWindow(QPoint to);
    // Makes the dialog's timer stop after its next frame.
    static void stopAfterNextFrame(TAboutForm* dialog)
    {
        // Slots run in the order they were connected, so the dialog's own handler, connected
        // earlier, draws its frame before the stop. The connection then removes itself, and a
        // later start() lets the timer run on.
        QObject::connect(dialog->Timer1, &QTimer::timeout, dialog->Timer1, &QTimer::stop,
                         Qt::SingleShotConnection);
    }
};

void TestAboutX::initTestCase()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY(QTest::qWaitFor([] { return !xdisplay::FindWindows(MainCaption).isEmpty(); },
                            xdisplay::WaitTime));
}

void TestAboutX::cleanupTestCase()
{
    m_form.reset();
}

// open() is expected to block until the dialog closes. A failed QVERIFY inside body returns from
// body alone, so close() still runs and the modal loop still ends.
void TestAboutX::withDialog(const std::function<void()>& open,
                            const std::function<void(TAboutForm*)>& body)
{
    TAboutForm* before = AboutDialog();
    bool ran = false;
    QTimer poll;
    poll.setInterval(2);
    connect(&poll, &QTimer::timeout, this, [&] {
        // Waits inside body let this timer's event loop run again, so ran keeps body from being
        // entered twice. Comparing with before keeps a dialog that already existed from being
        // taken for the new one.
        if (ran || !AboutDialog() || AboutDialog() == before || !AboutDialog()->isVisible())
            return;
        ran = true;
        poll.stop();
        TAboutForm* dialog = AboutDialog();
        body(dialog);
        dialog->close();
    });
    poll.start();
    open();
    // If no dialog appeared, the timer is still running at this point.
    poll.stop();
    QVERIFY2(ran, "the dialog did not open");
    // Closed, the dialog is gone.
    QVERIFY(!AboutDialog());
}

// Uses real clicks, so the menu must be visible before its item's geometry is used for the second
// one. withDialog tests its flag as soon as this returns, so the click on the command has to be
// handled by then.
void TestAboutX::openFromMenu()
{
    QMenuBar* bar = m_form->menuBar();
    QAction* help = Part<QMenu>("Help")->menuAction();
    const QRect helpAt = bar->actionGeometry(help);
    xdisplay::Click(bar->mapToGlobal(helpAt.center()));
    QMenu* menu = help->menu();
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, xdisplay::WaitTime));
    const QRect aboutAt = menu->actionGeometry(Part<QAction>("Authors"));
    xdisplay::Click(menu->mapToGlobal(aboutAt.center()));
}

// A move is a request to the server, so this waits until the server reports the new corner.
// Reading the rectangle earlier could give the old place.
void TestAboutX::moveMainWindow(QPoint to)
{
    m_form->move(to);
    QVERIFY(QTest::qWaitFor([&] { return xdisplay::WindowRect(m_form->winId()).topLeft() == to; },
                            xdisplay::WaitTime));
}

void TestAboutX::opensCentred_data()
{
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("byMenu");
    // Has to stay the first row, because the later rows move the shared window.
    QTest::newRow("where it first shows") << false << QPoint() << true;
    QTest::newRow("moved") << true << QPoint(37, 61) << true;
    // The rows partly off the screen expect the same plain sum as the others, so a dialog shifted
    // back into view would fail them.
    QTest::newRow("partly off the right and bottom") << true << QPoint(1001, 803) << true;
    // With the menu bar off the screen the command is run directly.
    QTest::newRow("partly off the left and top") << true << QPoint(-333, -251) << false;
}

void TestAboutX::opensCentred()
{
    QFETCH(bool, moved);
    QFETCH(QPoint, to);
    QFETCH(bool, byMenu);
    if (moved)
        moveMainWindow(to);
    const QRect main = xdisplay::WindowRect(m_form->winId());
    QRect opened;
    withDialog([&] { byMenu ? openFromMenu() : Part<QAction>("Authors")->trigger(); },
               [&](TAboutForm*) {
                   // Checked below, once the dialog is closed.
                   std::ignore = QTest::qWaitFor(
                       [&] { return !(opened = mappedDialog()).isEmpty(); }, xdisplay::WaitTime);
               });
    QVERIFY2(!opened.isEmpty(), "no window captioned as the dialog");
    // Halves truncated on their own before the sum, as the command does.
    const QPoint expected(main.left() + main.width() / 2 - opened.width() / 2,
                          main.top() + main.height() / 2 - opened.height() / 2);
    // With a main window 300 wide and a dialog 151 wide, the left edge lies 150 - 75 = 75 in;
    // halving the difference of 149 would give 74.
    QCOMPARE(opened.topLeft(), expected);
    QCOMPARE(opened.size(), QSize(layout::AboutClientWidth, layout::AboutClientHeight));
}

void TestAboutX::carriesTheProgramIcon()
{
    QList<QImage> offered;
    withDialog([&] { openFromMenu(); },
               [&](TAboutForm* dialog) { offered = xdisplay::OfferedIcons(dialog->winId()); });
    // Checked first, since two empty lists would pass the comparison that follows.
    QVERIFY(!offered.isEmpty());
    QCOMPARE(offered, xdisplay::OfferedIcons(m_form->winId()));
    // Every drawn size a desktop shows a window's icon at, at this density.
    QList<int> sizes;
    for (const QImage& icon : offered)
        sizes << icon.width();
    QCOMPARE(sizes, (QList<int>{16, 32, 48, 64, 128}));
}

// Opens the dialog twice: the second opening must go on from the colour the first one left in the
// main window.
void TestAboutX::titleAndVersion()
{
    moveMainWindow(QPoint(300, 200));
    for (int opening = 1; opening <= 2; ++opening) {
        const std::int32_t base = m_form->AboutTitleColour();
        withDialog([&] { openFromMenu(); },
                   [&](TAboutForm* dialog) {
                       QVERIFY2(m_form->AboutTitleColour() == base,
                                "a frame came before the dialog was on screen");
                       // With the timer stopped after one frame, the picture holds still while it
                       // is grabbed and compared.
                       stopAfterNextFrame(dialog);
                       const QRect title = onScreen(dialog->PaintBox1);
                       // Painted once the olive margin shows.
                       const QPoint margin = dialog->mapToGlobal(QPoint(2, 2));
                       QVERIFY(QTest::qWaitFor(
                           [&] {
                               return xdisplay::Grab(QRect(margin, QSize(1, 1))).pixel(0, 0) ==
                                      palette::Olive.Argb();
                           },
                           xdisplay::WaitTime));
                       const QImage before = xdisplay::Grab(title);
                       // The colour is read after the grab. If it is still base, no frame can have
                       // come before the grab, so the title must be plain green; if a frame
                       // slipped in, nothing can be said and the check is skipped.
                       if (m_form->AboutTitleColour() == base)
                           QVERIFY2(plain(before, palette::Green),
                                    "the title was drawn before its first frame");

                       // A frame is drawn from base and leaves base rotated left for the next one.
                       // That is why the picture is compared with base and not with the colour now
                       // stored.
                       QVERIFY(QTest::qWaitFor(
                           [&] { return m_form->AboutTitleColour() == RotateLeft(base); },
                           xdisplay::WaitTime));
                       xdisplay::Drawn();
                       const QImage frame = xdisplay::Grab(title);
                       const QString mismatch = frameMismatch(frame, base);
                       QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
                       // A fixed expectation that does not go through ShiftColour: from the start
                       // colour, white appears among letters 7 and 8 of the first line, at x 120
                       // to 159, and among the same characters of the second, at x 150 to 199.
                       if (base == TitleStartColour) {
                           const QColor white = colourOf(palette::White);
                           QVERIFY(holds(frame, QRect(120, 0, 40, 24), white));
                           QVERIFY(holds(frame, QRect(150, 30, 50, 24), white));
                       }
                       QCOMPARE(dialog->LabelVer->text(), QStringLiteral("Версия 1.1.0.7"));
                       // Run on a little, so that the next opening starts elsewhere.
                       dialog->Timer1->start();
                       xdisplay::Settle(300);
                   });
        // Failures inside the lambdas do not leave this function, so the loop has to ask for them
        // itself.
        if (QTest::currentTestFailed())
            return;
        // Holds only if the dialogs opened earlier by opensCentred left the colour unchanged.
        if (opening == 1)
            QCOMPARE(base, TitleStartColour);
    }
}

// Letters come with a timer frame, while a repaint after exposure gives plain green. With the
// timer stopped after one frame, the uncovered half must stay green and the other half must keep
// its letters.
void TestAboutX::uncoveredTitleIsPlainGreen()
{
    moveMainWindow(QPoint(300, 200));
    withDialog(
        [&] { Part<QAction>("Authors")->trigger(); },
        [&](TAboutForm* dialog) {
            stopAfterNextFrame(dialog);
            const std::int32_t base = m_form->AboutTitleColour();
            QVERIFY(QTest::qWaitFor([&] { return m_form->AboutTitleColour() != base; },
                                    xdisplay::WaitTime));
            const QRect title = onScreen(dialog->PaintBox1);
            // The letters must have reached the screen before they are covered, or the last check
            // would have nothing to find.
            QVERIFY(QTest::qWaitFor([&] { return !plain(xdisplay::Grab(title), palette::Green); },
                                    xdisplay::WaitTime));

            // Another window over the title's left half, then gone again.
            QWidget cover;
            // Without a frame, the geometry set below is exactly the area covered.
            cover.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
            cover.setGeometry(QRect(title.topLeft(), QSize(100, title.height())));
            cover.show();
            QVERIFY(QTest::qWaitForWindowExposed(&cover));
            xdisplay::Drawn();
            cover.hide();
            // The server's exposures of the uncovered part are handled and
            // repainted.
            xdisplay::Handled();
            const QImage after = xdisplay::Grab(title);
            QVERIFY2(plain(after.copy(0, 0, 100, title.height()), palette::Green),
                     "the uncovered part kept its letters");
            QVERIFY2(
                !plain(after.copy(100, 0, title.width() - 100, title.height()), palette::Green),
                "the part that stayed in view lost its letters");
        });
}

// The first visit to the label only changes its colour. Leaving it sets the tool tip, so the hint
// appears on the second visit.
void TestAboutX::creditHint()
{
    moveMainWindow(QPoint(300, 200));
    // The pointer already rests where the credit label will open.
    const QRect main = xdisplay::WindowRect(m_form->winId());
    // Worked out as in opensCentred, because the pointer has to be in place before the dialog
    // exists.
    const QPoint dialogAt(main.left() + main.width() / 2 - layout::AboutClientWidth / 2,
                          main.top() + main.height() / 2 - layout::AboutClientHeight / 2);
    const QPoint label = dialogAt + QPoint(5, 5) + QPoint(165 + 78, 110 + 12);
    xdisplay::MoveTo(label);
    const QString hint = QStringLiteral("mail to: pasyans@example.org");

    withDialog(
        [&] { Part<QAction>("Authors")->trigger(); },
        [&](TAboutForm* dialog) {
            QLabel* credit = dialog->AuthorLabel;
            const QColor maroon = colourOf(palette::Maroon);
            const QColor yellow = colourOf(palette::Yellow);
            QVERIFY(QTest::qWaitFor([&] { return !mappedDialog().isEmpty(); }, xdisplay::WaitTime));
            // The pointer is already there, so a small step is needed for the label to receive a
            // movement.
            xdisplay::MoveTo(label + QPoint(2, 0));
            QVERIFY(
                QTest::qWaitFor([&] { return textColour(credit) == maroon; }, xdisplay::WaitTime));
            // Resting there shows no hint yet.
            xdisplay::Settle(1500);
            QVERIFY(!QToolTip::isVisible());

            // Away from the label but still on the panel. Colour and tool tip are awaited
            // together, since both change on leaving.
            xdisplay::MoveTo(dialog->Panel1->mapToGlobal(QPoint(140, 100)));
            QVERIFY(QTest::qWaitFor(
                [&] { return textColour(credit) == yellow && credit->toolTip() == hint; },
                xdisplay::WaitTime));

            xdisplay::MoveTo(label);
            xdisplay::MoveTo(label + QPoint(1, 1));
            QVERIFY(
                QTest::qWaitFor([&] { return textColour(credit) == maroon; }, xdisplay::WaitTime));
            QVERIFY(QTest::qWaitFor([&] { return QToolTip::isVisible(); }, xdisplay::WaitTime));
            QCOMPARE(QToolTip::text(), hint);
            // The pointer and the tip outlast the dialog, so both are cleared before it closes.
            xdisplay::MoveTo(QPoint(5, 5));
            QToolTip::hideText();
        });
}

QTEST_MAIN(TestAboutX)

#include "tst_aboutx.moc"
