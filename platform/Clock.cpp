#include "platform/Clock.h"

namespace {
bool fixedClock = false;
QDateTime fixedMoment;
} // namespace

namespace Clock {
QDateTime Now()
{
    return fixedClock ? fixedMoment : QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

int MsecsOfDay()
{
    return Now().time().msecsSinceStartOfDay();
}

void SetFixed(const QDateTime& moment)
{
    fixedClock = true;
    fixedMoment = moment;
}

void Advance(qint64 ms)
{
    if (!fixedClock)
        SetFixed(QDateTime::currentDateTime());
    fixedMoment = fixedMoment.addMSecs(ms);
}

void UseSystem()
{
    fixedClock = false;
}

bool IsFixed()
{
    return fixedClock;
}
} // namespace Clock
