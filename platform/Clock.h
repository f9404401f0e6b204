#pragma once
// The one source of date and time of day. Nothing else reads the system clock.
// Tests fix the clock and advance it; the program runs on the system clock.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace Clock {
QDateTime Now();
QDate Today();
// Time of day in whole milliseconds since midnight (0 .. 86399999).
int MsecsOfDay();

// Test control.
void SetFixed(const QDateTime& moment);
void Advance(qint64 ms);
void UseSystem();
bool IsFixed();
} // namespace Clock

constexpr int MsecsPerDay = 86400000;
