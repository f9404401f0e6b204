/*
 * Turns the texts of a task row into numbers and decisions, without touching clock, sound or grid.
 * TaskMomentsOf derives the row's moments, and PhaseAt places a given time among them. The
 * optional results let a caller skip a bad row, while TaskDurationOf throws instead.
 */
#include "settings/TaskRunner.h"
#include "foundation/Procedureler.h"
#include "foundation/SettingsFile.h"
#include "platform/Errors.h"

#include <QtGlobal>
#include <limits>

namespace Tasks {
namespace {
// Turns the conversion's exception into an empty result, so one bad cell does not end a pass over
// the rows.
std::optional<int> WholeNumber(const QString& text)
{
    try {
        return StrToInt(text);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}
} // namespace

std::optional<TaskMoments> TaskMomentsOf(const QString& time, const QString& durationSec)
{
    const QString t = TrimText(time);
    if (t.isEmpty())
        return std::nullopt;
    const auto start = ParseTimeOfDay(t + QStringLiteral(":00"));
    const auto duration = WholeNumber(durationSec);
    if (!start || !duration || *duration <= 0)
        return std::nullopt;
    // "08:30" gives start 30600000, windowEnd 30605000 and preStart 30595000.
    TaskMoments m;
    m.start = *start;
    m.windowEnd = *start + WindowMs;
    m.preStart = *start - WindowMs;
    m.durationSec = *duration;
    return m;
}

TaskPhase PhaseAt(const TaskMoments& m, int now)
{
    // Both ends are exclusive: exactly at preStart the task is still Outside, and at start it is
    // already in the play window.
    if (m.preStart < now && now < m.start)
        return TaskPhase::PreWindow;
    if (m.start <= now && now <= m.windowEnd)
        return TaskPhase::PlayWindow;
    return TaskPhase::Outside;
}

QString WeekPartOf(const QString& todayName)
{
    if (todayName == QStringLiteral("Cumartesi") || todayName == QStringLiteral("Pazar"))
        return QStringLiteral("Hafta Sonu");
    return QStringLiteral("Hafta İçi");
}

bool DayMatches(const QString& day, const QString& todayName)
{
    const QString upper = QStringLiteral("B"), title = QStringLiteral("I");
    return TurkishCase(todayName, title) == TurkishCase(day, title)
        || TurkishCase(day, upper) == TurkishCase(WeekPartOf(todayName), upper)
        || TurkishCase(day, title) == TurkishCase(QStringLiteral("Her Gün"), title);
}

std::optional<int> VolumePercentOf(const QString& text)
{
    if (TrimText(text).isEmpty())
        return DefaultVolumePercent;
    return WholeNumber(text);
}

int VolumeLevelOf(int percent)
{
    if (percent <= 0)
        return 0;
    // Above 100 % the level stays at full volume rather than wrapping round 16 bits.
    return int(qMin<qint64>(qint64(percent) * 65535 / 100, 65535));
}

int PlayTimeMs(int durationSec)
{
    // 3000000 s would be 3000000000 ms, beyond an int, and is cut to 2147483647; negative times
    // become 0.
    return int(qBound(qint64(0), qint64(durationSec) * 1000, qint64(std::numeric_limits<int>::max())));
}

int TaskDurationOf(const QString& text)
{
    // StrToInt's own ConvertError passes through, so callers handle both failures as one type.
    const int value = StrToInt(text);
    if (value <= 0)
        throw ConvertError(QStringLiteral("'%1' geçerli bir çalma süresi değil").arg(text));
    return value;
}
} // namespace Tasks
