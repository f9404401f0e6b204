// The platform layer's timer keeps the original toolkit's rules; every entry from the event
// loop runs inside the exception guard.
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/ExceptionGuard.h"
#include "platform/Timer.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QVector>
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

    // A bell rung again before its play time is over sets the same play time: the count
    // starts again, so the second bell is not cut short.
    void settingTheSameIntervalRestartsIt()
    {
        Timer t(nullptr, 400, true);
        int ticks = 0;
        t.OnTimer = [&] { ++ticks; };
        QTest::qWait(250);
        t.setInterval(400);                // restarts: no tick for another 400 ms
        QTest::qWait(300);
        QCOMPARE(ticks, 0);
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 300);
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

    // A timer held on the second: its 1000 ms ticks fall due just after the clock's whole
    // seconds, the first whole second at least half a second ahead.
    void secondTickDelay_data()
    {
        QTest::addColumn<int>("msOfDay");
        QTest::addColumn<int>("delay");
        QTest::newRow("on a second") << 0 << 1000 + Timer::SecondLagMs;
        QTest::newRow("a tick that ran on time") << Timer::SecondLagMs << 1000;
        QTest::newRow("just before the half") << 499 << 501 + Timer::SecondLagMs;
        QTest::newRow("at the half") << 500 << 500 + Timer::SecondLagMs;
        QTest::newRow("past the half") << 501 << 1499 + Timer::SecondLagMs;
        QTest::newRow("over midnight") << MsecsPerDay - 100 << 1100 + Timer::SecondLagMs;
    }
    void secondTickDelay()
    {
        QFETCH(int, msOfDay);
        QFETCH(int, delay);
        QCOMPARE(Timer::MsToNextSecondTick(msOfDay), delay);
    }

    // With real timers: a slow handler, and a count that changes to another interval and
    // back (a bell's play time), leave the rhythm on the whole seconds; the other interval
    // counts as usual.
    void ticksHeldOnTheSecond()
    {
        Clock::UseSystem();
        Timer t(nullptr, 1000, false);
        t.SetOnTheSecond(true);
        QVector<qint64> at;     // ms since the epoch of each tick
        t.OnTimer = [&] {
            at << QDateTime::currentMSecsSinceEpoch();
            if (at.size() == 2)
                QTest::qSleep(300);     // a slow tick (a bell's start)
            if (at.size() == 3)
                t.setInterval(700);     // the play time
            if (at.size() == 4)
                t.setInterval(1000);    // its end: back to the rhythm
        };
        QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentMSecsSinceEpoch() % 1000 >= 300, 1000);   // an odd phase
        const qint64 enabled = QDateTime::currentMSecsSinceEpoch();
        t.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(at.size(), 6, 7000);
        t.setEnabled(false);
        QVERIFY2(at[0] - enabled >= 500 && at[0] - enabled < 1500 + 50, qPrintable(QString::number(at[0] - enabled)));
        for (int i : {0, 1, 2, 4, 5}) {
            const qint64 lag = at[i] % 1000;
            QVERIFY2(lag >= Timer::SecondLagMs && lag < Timer::SecondLagMs + 50,
                     qPrintable(QStringLiteral("tick %1 at +%2 ms").arg(i).arg(lag)));
        }
        QCOMPARE(at[1] / 1000 - at[0] / 1000, 1);
        QCOMPARE(at[2] / 1000 - at[1] / 1000, 1);     // the slow tick did not push it on
        QVERIFY2(at[3] - at[2] >= 700 && at[3] - at[2] < 750, qPrintable(QString::number(at[3] - at[2])));
        QCOMPARE(at[5] / 1000 - at[4] / 1000, 1);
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
