// The platform layer's timer keeps the original toolkit's rules.
#include "platform/Timer.h"
#include "support/TestMain.h"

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

    void tickRunsInsideTheGuard()
    {
        Timer t(nullptr, 10, false);
        t.OnTimer = [] { throw std::runtime_error("boom"); };
        t.Fire();                          // caught by the guard, the test goes on
        QVERIFY(!Timer::InAnyTick());
    }
};

REGISTER_TEST(TestTimer)
#include "test_platform.moc"
