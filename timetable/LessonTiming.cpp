/*
 * Finds which lesson or break runs at a given time and words its remaining and elapsed times.
 * TodayLessons gives the list whose positions are the lesson numbers, the two searches walk it,
 * and the text builders format what was found. DersNoGöster and ShowBreakNumber join these steps
 * and write the displays when something runs; the forms without an argument read the clock first.
 */
#include "timetable/LessonTiming.h"
#include "foundation/ProgramState.h"
#include "foundation/Procedureler.h"
#include "foundation/UHata_Test.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "timetable/Timetable.h"

#include <exception>

QString MinutesSecondsText(int ms)
{
    const QString text = MillisecondsToTimeText(ms);
    return text.mid(text.indexOf(QLatin1Char(':')) + 1, 5);
}

QStringList TodayLessons(const std::array<QString, 42>& rows)
{
    QStringList lessons;
    // Element 0 is passed over. Empty slots close up: with times in slots 1 and 3, slot 3 holds
    // lesson 2.
    for (int c = 1; c < int(rows.size()); ++c) {
        const QString text = TrimText(rows[c]);
        if (text.size() >= 11)
            lessons << text;
    }
    return lessons;
}

LessonSearch FindRunningLesson(const QStringList& lessons, int nowMs)
{
    LessonSearch found;
    int passed = 0;
    try {
        for (int i = 0; i < lessons.size(); ++i) {
            const int start = ReadLessonClock(lessons[i], 0);
            // The extra second keeps 08:00-08:40 running until 08:40:01, while the break search
            // starts the break at 08:40:00; during that second both are found.
            const int end = ReadLessonClock(lessons[i], 6, 1);
            if (nowMs >= start || nowMs > end)
                ++passed;
            if (start <= nowMs && nowMs < end) {
                found.result = i + 1;
                found.startMs = start;
                found.endMs = end;
                return found;
            }
        }
    } catch (const std::exception&) {
        found.failed = true;
    }
    // Reached when no lesson runs or a time did not convert. No lesson begun so far, or an empty
    // list, gives -2; between lessons and after the last it is -1.
    found.result = passed == 0 ? -2 : -1;
    return found;
}

BreakSearch FindRunningBreak(const QStringList& lessons, int nowMs)
{
    BreakSearch found;
    for (int k = 1; k < lessons.size(); ++k) {
        const int start = ReadLessonClock(lessons[k - 1], 6);
        const int end = ReadLessonClock(lessons[k], 0);
        // Lessons that follow without a gap, such as 08:00-08:40 and 08:40-09:20, leave an empty
        // interval here and so no break. A time that does not convert is not caught and goes on to
        // the caller of ShowBreakNumber.
        if (start <= nowMs && nowMs < end) {
            found.number = k;
            found.startMs = start;
            found.endMs = end;
            break;
        }
    }
    return found;
}

PeriodTexts LessonTexts(const LessonSearch& lesson, int nowMs)
{
    PeriodTexts t;
    const QString n = QString::number(lesson.result);
    // Needs a lesson that was found, since the start and end are 0 otherwise.
    t.remaining = n + QStringLiteral(". Ders Kalan Süre ") + MillisecondsToTimeText(lesson.endMs - nowMs);
    t.number = n + QStringLiteral(". Ders");
    t.panelRemaining = QStringLiteral("Kalan Süre: ") + MinutesSecondsText(lesson.endMs - nowMs);
    t.panelElapsed = QStringLiteral("Geçen Süre: ") + MinutesSecondsText(nowMs - lesson.startMs);
    t.panelClock = QStringLiteral("Saat: ") + MillisecondsToTimeText(nowMs);
    return t;
}

PeriodTexts BreakTexts(const BreakSearch& brk, int nowMs)
{
    PeriodTexts t;
    const QString k = QString::number(brk.number);
    t.remaining = k + QStringLiteral(". Teneffüs Kalan Süre ") + MillisecondsToTimeText(brk.endMs - nowMs);
    t.clock = QStringLiteral("Saat  ") + MillisecondsToTimeText(nowMs);
    t.number = k + QStringLiteral(".Teneffüs");
    t.panelRemaining = QStringLiteral("Kalan Süre: ") + MinutesSecondsText(brk.endMs - nowMs);
    t.panelElapsed = QStringLiteral("Geçen Süre: ") + MinutesSecondsText(nowMs - brk.startMs);
    t.panelClock = QStringLiteral("Saat: ") + MillisecondsToTimeText(nowMs);
    return t;
}

int DersNoGöster(int nowMs)
{
    const LessonSearch lesson = FindRunningLesson(TodayLessons(TodayLessonRows), nowMs);
    if (lesson.failed)
        AddErrorLine(QStringLiteral("DersNoGöster de bir hata oluştu: Anapencere-satır no:590"));
    if (lesson.result > 0)
        WritePeriod(LessonTexts(lesson, nowMs));
    // Stored for -1 and -2 too, so the shared number does not keep a lesson that is over.
    CurrentLessonNo = lesson.result;
    return lesson.result;
}

int ShowBreakNumber(int nowMs)
{
    const BreakSearch brk = FindRunningBreak(TodayLessons(TodayLessonRows), nowMs);
    if (brk.number > 0)
        WritePeriod(BreakTexts(brk, nowMs));
    return brk.number;
}

int DersNoGöster()
{
    return DersNoGöster(Clock::MsecsOfDay());
}

int ShowBreakNumber()
{
    return ShowBreakNumber(Clock::MsecsOfDay());
}
