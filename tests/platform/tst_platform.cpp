// SPDX-License-Identifier: MIT
// What the game expects of the application object, its timers and sleeps.
#include "QuietOffscreen.h"
#include "TestMain.h"
#include "core/Sleep.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/TimerWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <limits>

namespace
{

// Keeps the names of reference timers, and of whatever else a test adds,
// in the order they fired.
class FiringOrder : public QObject
{
public:
    QStringList Names;

    // A reference timer: name is added no sooner than ms from now.
    void Mark(int ms, const QString& name)
    {
        At(ms, [this, name] { Names << name; });
    }
    // Runs what no sooner than ms from now.
    void At(int ms, std::function<void()> what)
    {
        QTimer::singleShot(ms, Qt::PreciseTimer, this, std::move(what));
    }
};

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenPlatform(); }

    // A timer is told apart from a wrong one by the order in which it and
    // reference timers fire, never by the time it took: each reference is
    // started where only the right behaviour puts the timer on its side,
    // however late the machine runs the loop. Timers never fire early, and
    // timers that are both due fire in the order they fell due.
    void enablingARunningTimerAgainKeepsItsWait()
    {
        FiringOrder order;
        QTimer timer;
        timer.setInterval(400);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            order.Names << "timer";
            timer.stop();
        });
        KeepRunning(&timer); // due at 400 ms
        order.At(200, [&] {
            // Here, at 200 ms or later: due at 500 ms or later.
            order.Mark(300, "reference");
            // Restarted, it would be due 400 ms from now, after the reference.
            KeepRunning(&timer);
        });
        QVERIFY(QTest::qWaitFor([&] { return order.Names.contains("reference"); }, 10000));
        QCOMPARE(order.Names, (QStringList{"timer", "reference"}));
    }

    void aNewIntervalRestartsTheWaitAndDisablingStopsIt()
    {
        FiringOrder order;
        QTimer timer;
        timer.setInterval(60000); // a wait no test sees the end of
        QObject::connect(&timer, &QTimer::timeout, [&] {
            order.Names << "timer";
            timer.stop();
            // Were it still running, it would fire again before this.
            order.Mark(200, "after disabling");
        });
        KeepRunning(&timer);
        order.At(200, [&] {
            // From here: "before" is due within 50 ms; the timer 100 ms on,
            // where a wait counted from the enabling would be due already
            // and the old one in a minute; "after" 150 ms on or later.
            order.Mark(50, "before");
            SetWait(&timer, 100);
            order.Mark(150, "after");
        });
        QVERIFY(QTest::qWaitFor([&] { return order.Names.contains("after"); }, 10000));
        if (order.Names.contains("timer"))
            QVERIFY(
                QTest::qWaitFor([&] { return order.Names.contains("after disabling"); }, 10000));
        QCOMPARE(order.Names, (QStringList{"before", "timer", "after", "after disabling"}));
    }

    void sleepsCanBeObservedAndShortened()
    {
        QList<std::uint32_t> seen;
        SetSleepHook([&](std::uint32_t ms) { seen << ms; });
        // Slept, this would not return for weeks.
        Sleep(std::numeric_limits<std::uint32_t>::max());
        QCOMPARE(seen, QList<std::uint32_t>{std::numeric_limits<std::uint32_t>::max()});
        SetSleepHook({});
        QElapsedTimer clock;
        clock.start();
        Sleep(30);
        QVERIFY(clock.elapsed() >= 29);
    }

    // Last: the application stays terminated afterwards.
    void terminateBeforeTheLoopEndsItAtOnce()
    {
        TForm form;
        form.SetClientSize(100, 100);
        Application->SetMainForm(&form);
        // Posted before the quit that Terminate posts: a loop that ran would
        // see it first.
        bool looped = false;
        QObject context;
        QTimer::singleShot(0, &context, [&] { looped = true; });
        Application->Terminate();
        Application->Run(); // neither shows the window nor runs the loop
        QVERIFY(!looped);
        QVERIFY(!form.isVisible());
        QVERIFY(Application->Terminated());
    }
};

PASYANS_TEST_MAIN_TITLED(TestPlatform, QStringLiteral("test"))
#include "tst_platform.moc"
