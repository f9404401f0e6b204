#pragma once
// A timer ticking on the event loop, and the largest gap between its ticks: how long the
// window thread was held while the test ran something.
#include "platform/Timer.h"

#include <QElapsedTimer>

#include <algorithm>

class TickGaps {
public:
    explicit TickGaps(int intervalMs);   // ticking from here on
    qint64 ElapsedMs() const { return clock.elapsed(); }
    void Stop();
    // The largest gap between two ticks so far.
    qint64 Largest() const { return largest; }
    // The same with the time from the last tick to Stop counted.
    qint64 LargestToStop() const { return std::max(largest, stoppedMs - last); }

private:
    Timer rhythm;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 largest = 0;
    qint64 stoppedMs = 0;
};
