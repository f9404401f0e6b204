// The platform layer's timer keeps the original toolkit's rules; every entry from the event
// loop runs inside the exception guard.
#include "platform/Errors.h"
#include "platform/ExceptionGuard.h"
#include "platform/Timer.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

class TestTimer : public QObject {
    Q_OBJECT
private slots:
    void enablingARunningTimerDoesNotRestartIt()
    {
        Timer t(nullptr, 200, true);
        int ticks = 0;
        t.OnTimer = [&] { ++ticks; };
        QTest::qWait(120);
        t.setEnabled(true);                // already on: the count goes on
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 150);
    }

    void changingTheIntervalRestartsIt()
    {
        Timer t(nullptr, 200, true);
        int ticks = 0;
        t.OnTimer = [&] { ++ticks; };
        QTest::qWait(150);
        t.setInterval(300);                // restarts: no tick for another 300 ms
        QTest::qWait(200);
        QCOMPARE(ticks, 0);
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 300);
    }

    void settingTheSameIntervalChangesNothing()
    {
        Timer t(nullptr, 400, true);
        int ticks = 0;
        t.OnTimer = [&] { ++ticks; };
        QTest::qWait(200);
        t.setInterval(400);                // same value: the count goes on
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 350);
    }

    void disablingStopsAndEnablingStartsAfresh()
    {
        Timer t(nullptr, 300, true);
        int ticks = 0;
        t.OnTimer = [&] { ++ticks; };
        QTest::qWait(150);
        t.setEnabled(false);
        QTest::qWait(400);
        QCOMPARE(ticks, 0);
        t.setEnabled(true);                // a full interval from now
        QTest::qWait(150);
        QCOMPARE(ticks, 0);
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 300);
    }

    void zeroIntervalNeverFires()
    {
        Timer t(nullptr, 0, true);
        int ticks = 0;
        t.OnTimer = [&] { ++ticks; };
        QTest::qWait(100);
        QCOMPARE(ticks, 0);
    }

    void handlerNeverReentersItself()
    {
        Timer t(nullptr, 10, true);
        int depth = 0, maxDepth = 0, ticks = 0;
        t.OnTimer = [&] {
            ++depth;
            ++ticks;
            maxDepth = qMax(maxDepth, depth);
            QTest::qWait(50);              // pumps messages: further ticks are dropped
            --depth;
        };
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 1000);
        QCOMPARE(maxDepth, 1);
    }

    // A synchronous wait that runs the event loop holds every timer's ticks; a tick that
    // fell due meanwhile runs once after the routine that waited, and not at all when its
    // timer was switched off or restarted in that routine.
    void ticksHeldDuringASynchronousWait()
    {
        Timer fast(nullptr, 300, true), stopped(nullptr, 300, true), restarted(nullptr, 300, true);
        int fastTicks = 0, stoppedTicks = 0, restartedTicks = 0;
        fast.OnTimer = [&] { ++fastTicks; };
        stopped.OnTimer = [&] { ++stoppedTicks; };
        restarted.OnTimer = [&] { ++restartedTicks; };
        {
            const TimerHold hold;
            QTest::qWait(1000);                // three ticks of each fall due
        }
        QCOMPARE(fastTicks, 0);                // not inside the routine that waited
        stopped.setEnabled(false);
        restarted.setInterval(5000);
        QCoreApplication::processEvents();     // the next timeouts are 200 ms away
        QCOMPARE(fastTicks, 1);                // once, from the event loop
        QCOMPARE(stoppedTicks, 0);
        QCOMPARE(restartedTicks, 0);
        QTRY_COMPARE_WITH_TIMEOUT(fastTicks, 2, 500);   // and the count goes on
        QCOMPARE(stoppedTicks, 0);
    }

    void tickRunsInsideTheGuard()
    {
        QStringList caught;
        const ApplicationExceptionHandler previous =
            SetApplicationExceptionHandler([&](const QString& message) { caught << message; });
        Timer t(nullptr, 10, false);
        t.OnTimer = [] { throw ConvertError(QStringLiteral("'ab' is not a valid integer value")); };
        t.Fire();                          // caught by the guard, handed to the handler
        t.Fire();                          // the timer goes on
        SetApplicationExceptionHandler(previous);
        QCOMPARE(caught, QStringList({"'ab' is not a valid integer value", "'ab' is not a valid integer value"}));
        QVERIFY(!Timer::InAnyTick());
    }

    void eventsRunInsideTheGuard()
    {
        QStringList caught;
        const ApplicationExceptionHandler previous =
            SetApplicationExceptionHandler([&](const QString& message) { caught << message; });
        QTimer::singleShot(0, [] { throw std::runtime_error("boom"); });
        QTRY_COMPARE_WITH_TIMEOUT(caught.size(), 1, 1000);
        SetApplicationExceptionHandler(previous);
        QCOMPARE(caught.first(), QStringLiteral("boom"));
    }
};

REGISTER_TEST(TestTimer)
#include "test_platform.moc"
