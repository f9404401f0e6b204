/*
 * Measures the gaps between ticks on one clock, started before the timer so that the first gap
 * counts from zero.
 */
#include "support/TickGaps.h"

TickGaps::TickGaps(int intervalMs) : rhythm(nullptr, intervalMs, false)
{
    rhythm.OnTimer = [this] {
        largest = std::max(largest, clock.elapsed() - last);
        last = clock.elapsed();
    };
    clock.start();
    rhythm.setEnabled(true);
}

void TickGaps::Stop()
{
    rhythm.setEnabled(false);
    stoppedMs = clock.elapsed();
}
