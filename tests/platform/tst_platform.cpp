// SPDX-License-Identifier: MIT
// What the game expects of the application object, its timers and sleeps.
#include "MessageBoxes.h"
#include "TestMain.h"
#include "QuietOffscreen.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "core/Sleep.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenPlatform(); }

    void errorEscapingAHandlerIsShownAndTheLoopGoesOn()
    {
        MessageBoxAccepter boxes;
        TTimer failing(nullptr, 1);
        int ticks = 0;
        failing.OnTimer = [&] {
            if (++ticks == 1)
                throw std::runtime_error("the handler failed");
        };
        failing.SetEnabled(true);
        QVERIFY(QTest::qWaitFor([&] { return ticks >= 3; }, 3000));
        QCOMPARE(boxes.Texts, QStringList{"the handler failed"});
    }

    void aNewIntervalRestartsTheWaitAndEnablingTwiceDoesNot()
    {
        TTimer timer(nullptr, 600);
        QElapsedTimer clock;
        qint64 firedAt = -1;
        timer.OnTimer = [&] {
            if (firedAt < 0)
                firedAt = clock.elapsed();
        };
        clock.start();
        timer.SetEnabled(true);
        QTest::qWait(300);
        timer.SetEnabled(true); // no restart: still due at 600 ms, not 900
        QVERIFY(QTest::qWaitFor([&] { return firedAt >= 0; }, 3000));
        QVERIFY2(firedAt < 800, qPrintable(QString::number(firedAt)));

        firedAt = -1;
        clock.restart();
        timer.SetInterval(1); // a running timer starts its wait afresh
        QVERIFY(QTest::qWaitFor([&] { return firedAt >= 0; }, 2000));
        QVERIFY2(firedAt < 400, qPrintable(QString::number(firedAt)));
        timer.SetEnabled(false);
        firedAt = -1;
        QTest::qWait(50);
        QCOMPARE(firedAt, -1);
    }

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
