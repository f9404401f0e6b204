#include "scheduler/SchedulerLogic.h"
#include "platform/Errors.h"
#include "timetable/Timetable.h"

namespace Scheduler {

bool BellPlayTimeOver(int timerInterval, int bellDurationMs)
{
    return quint32(timerInterval) >= quint32(bellDurationMs) - 1u;
}

QString DateLabelText(const QString& shortDate)
{
    QString text = shortDate;
    text.replace(QLatin1Char('/'), QLatin1Char('.'));
    text.replace(QLatin1Char('-'), QLatin1Char('.'));
    if (text.size() == 10) {
        text[2] = QLatin1Char('.');
        text[5] = QLatin1Char('.');
    }
    return text;
}

int ShutdownMinuteEnd(const QString& boxText)
{
    constexpr int fallback = (22 * 3600 + 0 * 60 + 59) * 1000;
    const QString t = boxText.trimmed();
    if (t.size() != 5 || t[2] != QLatin1Char(':'))
        return fallback;
    try {
        return ReadLessonClock(t, 0, 59);
    } catch (const ConvertError&) {
        return fallback;
    }
}

bool InShutdownMinute(int shutdownTime, int minuteEnd, int now)
{
    return shutdownTime <= now && now < minuteEnd;
}

namespace {
QString RingKey(int row, const QString& code)
{
    return QString::number(row) + QLatin1Char(' ') + code;
}
} // namespace

bool RingMemory::AlreadyRung(int row, const QString& code, qint64 nowMs) const
{
    const auto it = rung.constFind(RingKey(row, code));
    if (it == rung.constEnd())
        return false;
    const qint64 since = nowMs - it.value();
    return since >= 0 && since < SameMomentMs;
}

void RingMemory::Remember(int row, const QString& code, qint64 nowMs)
{
    for (auto it = rung.begin(); it != rung.end();) {
        const qint64 since = nowMs - it.value();
        if (since < 0 || since >= SameMomentMs)
            it = rung.erase(it);
        else
            ++it;
    }
    rung.insert(RingKey(row, code), nowMs);
}

bool GetReadyHoldActive(qint64 lastGetReadyMs, qint64 nowMs)
{
    if (lastGetReadyMs < 0)
        return false;
    const qint64 since = nowMs - lastGetReadyMs;
    return since >= 0 && since <= GetReadyHoldMs;
}

} // namespace Scheduler
