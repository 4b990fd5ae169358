// SPDX-License-Identifier: MIT
// What the game expects of the application object, its drawing and sleeps.
#include "TestMain.h"
#include "QuietOffscreen.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "core/Sleep.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <array>

namespace
{

// Counts the paint events a widget is sent.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        return QObject::eventFilter(watched, event);
    }
};

TBitmap solid(QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    TBitmap bitmap;
    bitmap.Assign(image);
    return bitmap;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenPlatform(); }

    void sleepsCanBeObservedAndShortened()
    {
        QList<std::uint32_t> seen;
        SetSleepHook([&](std::uint32_t ms) { seen << ms; });
        QElapsedTimer clock;
        clock.start();
        Sleep(5000);
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(seen, QList<std::uint32_t>{5000});
        SetSleepHook({});
        clock.restart();
        Sleep(30);
        QVERIFY(clock.elapsed() >= 29);
    }

    // A paint box's frame, filled whole and drawn on, hides the controls
    // beneath it: the window shows the frame there, and repainting the box
    // paints none of them, until the drawing is wiped.
    void aFilledFrameHidesTheControlsBeneathUntilWiped()
    {
        TForm form;
        form.CentreOnDesktop = false;
        form.SetColor(clGreen);
        form.SetClientSize(200, 100);
        auto* below = new TImage(form.Client());
        below->AutoSize = true;
        below->SetPicture(solid({200, 100}, Qt::red));
        const QRect box(20, 10, 100, 80);
        TPaintBox paintBox(&form, box);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A control given to the window later stays beneath the drawing too.
        auto* later = new TImage(form.Client());
        later->AutoSize = true;
        later->SetPicture(solid({30, 30}, Qt::magenta));
        later->move(box.topLeft());
        later->show();
        // Painted as a frame is: the layer's update, then the window's pass.
        const auto paint = [&](const QRect& r) {
            form.Layer()->update(r);
            QCoreApplication::sendPostedEvents();
        };
        paint(form.Client()->rect()); // nothing left to paint from the set-up
        PaintCounter painted(below);

        const std::array<TEllipse, 1> disc{TEllipse{30, 30, 50, 50, clYellow}};
        paintBox.Canvas().FillAndEllipses(QRect(0, 0, 100, 80), clBlue, disc);

        QImage frame(box.size(), QImage::Format_RGB32);
        frame.fill(ToQColor(clBlue));
        TCanvas onFrame(&frame, {}, frame.rect(), {});
        onFrame.Brush.Color = clYellow;
        onFrame.Ellipse(30, 30, 50, 50);
        const auto shot = [&] {
            return form.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(shot().copy(box), frame);
        QCOMPARE(shot().pixel(box.right() + 1, box.top()), QColor(Qt::red).rgb());

        painted.Count = 0;
        paint(box);
        QCOMPARE(painted.Count, 0);
        paint(box.adjusted(-1, 0, 0, 0)); // one column beyond
        QCOMPARE(painted.Count, 1);

        paintBox.SetVisible(false);
        QImage wiped = shot();
        QCOMPARE(wiped.pixel(box.center()), QColor(Qt::red).rgb());
        QCOMPARE(wiped.pixel(box.topLeft()), QColor(Qt::magenta).rgb());
        painted.Count = 0;
        paint(box);
        QCOMPARE(painted.Count, 1);
    }

    // Last: the application stays terminated afterwards.
    void terminateBeforeTheLoopEndsItAtOnce()
    {
        TForm form;
        form.SetClientSize(100, 100);
        Application->SetMainForm(&form);
        Application->Terminate();
        QElapsedTimer elapsed;
        elapsed.start();
        Application->Run(); // must not wait for anything
        QVERIFY(elapsed.elapsed() < 2000);
        QVERIFY(Application->Terminated());
    }
};

PASYANS_TEST_MAIN_TITLED(TestPlatform, QStringLiteral("test"))
#include "tst_platform.moc"
