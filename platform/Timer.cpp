#include "platform/Timer.h"
#include "platform/ExceptionGuard.h"

int Timer::ticksRunning = 0;

Timer::Timer(QObject* parent, int interval_, bool enabled_)
    : QObject(parent), enabled(enabled_), interval(interval_)
{
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &Timer::Fire);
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
    if (ms == interval)
        return;
    interval = ms;
    Update();
}

void Timer::Update()
{
    timer.stop();
    if (enabled && interval > 0)
        timer.start(interval);
}

void Timer::Fire()
{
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
