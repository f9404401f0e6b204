/*
 * Timeouts of the inner QTimer arrive in Due, which runs the handler at once or, while a TimerHold
 * lives, notes a single held tick. When the last hold ends, RunHeldTicks queues the noted ticks to
 * the event loop. The counters and the held list are shared by all timers without locking, so the
 * timers belong on one thread.
 */
#include "platform/Timer.h"
#include "platform/Clock.h"
#include "platform/ExceptionGuard.h"

#include <QPointer>
#include <vector>

int Timer::ticksRunning = 0;
int Timer::holds = 0;

namespace {
std::vector<QPointer<Timer>>& HeldTimers()
{
    static std::vector<QPointer<Timer>> timers;
    return timers;
}
} // namespace

Timer::Timer(QObject* parent, int interval_, bool enabled_)
    : QObject(parent), enabled(enabled_), interval(interval_)
{
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &Timer::Due);
    Update();
}

void Timer::setEnabled(bool on)
{
    if (on == enabled)
        return;
    enabled = on;
    Update();
}

void Timer::setInterval(int ms)
{
    interval = ms;
    Update();
}

void Timer::SetOnTheSecond(bool on)
{
    if (on == onTheSecond)
        return;
    onTheSecond = on;
    Update();
}

int Timer::MsToNextSecondTick(int msOfDay)
{
    // At 10300 this gives 11000, a delay of 705 ms; at 10600 it gives 12000, a delay of 1405 ms.
    const int second = (msOfDay + 500 + 999) / 1000 * 1000;   // the first at least 500 ms ahead
    return second + SecondLagMs - msOfDay;
}

void Timer::Update()
{
    held = false;   // a new count: a tick held from the old one is dropped
    ++counts;
    timer.stop();
    Arm();
}

int Timer::DelayFrom(int msOfDay) const
{
    return onTheSecond && interval == 1000 ? MsToNextSecondTick(msOfDay) : interval;
}

void Timer::Arm()
{
    if (!enabled || interval <= 0)
        return;
    timer.setSingleShot(onTheSecond && interval == 1000);
    timer.start(DelayFrom(Clock::MsecsOfDay()));
}

void Timer::Due()
{
    // Armed before the handler runs, with the delay taken from the clock again, so a slow handler
    // or late tick does not shift later ones.
    if (timer.isSingleShot())
        Arm();
    if (holds == 0) {
        Fire();
        return;
    }
    if (running)
        return;     // as Fire would: the handler never re-enters itself
    if (!held) {
        held = true;
        HeldTimers().push_back(this);
    }
}

void Timer::RunHeldTicks()
{
    std::vector<QPointer<Timer>> timers;
    // Emptied before the loop, so ticks held from now on collect in a fresh list.
    timers.swap(HeldTimers());
    for (const QPointer<Timer>& t : timers) {
        if (!t || !t->held)
            continue;
        // Queued, so the tick runs after the routine that waited, not inside it.
        QMetaObject::invokeMethod(
            t.data(),
            [t] {
                // Checked again on delivery: by then the timer may be deleted, or a restart may
                // have cleared held.
                if (t && t->held)
                    t->Fire();
            },
            Qt::QueuedConnection);
    }
}

void Timer::Fire()
{
    held = false;
    if (running || !OnTimer)
        return;
    running = true;
    ++ticksRunning;
    Guarded([this] { OnTimer(); });
    --ticksRunning;
    running = false;
}

bool Timer::InAnyTick()
{
    return ticksRunning > 0;
}

TimerHold::TimerHold()
{
    ++Timer::holds;
}

TimerHold::~TimerHold()
{
    if (--Timer::holds == 0)
        Timer::RunHeldTicks();
}
