/*
 * Turns a lesson row, the time of day and the settings into a bell code with its side effects, and
 * words the tray balloon of a bell. DecideBell works on values alone: its tests run in a fixed
 * order and the first window holding the time ends the decision, so moving a test changes which
 * code wins where windows meet. BalloonText does reach shared state, because the lesson and break
 * lookups it calls also write the displays.
 */
#include "timetable/BellDecision.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "timetable/LessonTiming.h"
#include "timetable/Timetable.h"

#include <exception>

namespace {
constexpr qint64 Sec = 1000;   // every sum of times is taken in 64 bits

BellOutcome Outcome(int test, const char* code)
{
    BellOutcome o;
    o.test = test;
    o.code = QString::fromLatin1(code);
    return o;
}

// Both ends count, so touching windows share one millisecond and the earlier test takes it: with
// the student bell off, a lesson at 08:00 still gives "U" at exactly 08:00:00.000 and "G" from the
// next millisecond.
bool Within(qint64 t, qint64 from, qint64 to)
{
    return from <= t && t <= to;
}

// Position of the row among today's lessons (1-based), 0 when it is not one of them.
int LessonNumberOfRow(const QString& row)
{
    const QString wanted = TrimText(row);
    const QStringList lessons = TodayLessons(TodayLessonRows);
    const int i = lessons.indexOf(wanted);
    return i < 0 ? 0 : i + 1;
}
} // namespace

QString BalloonText(BellBalloon kind, const QString& row, int nowMs)
{
    switch (kind) {
    case BellBalloon::StudentEntry: {
        // A student bell that falls inside the previous lesson has no break running;
        // name the lesson the bell calls to.
        const int breakNo = ShowBreakNumber(nowMs);
        const int rowNo = LessonNumberOfRow(row);
        // Break k lies before lesson k + 1, so in break 2 the bell calls to lesson 3. With no
        // break running the row's own number is used, or 1 when the row is not among today's
        // lessons.
        const int n = breakNo == 0 && rowNo > 0 ? rowNo : breakNo + 1;
        return QString::number(n) + QStringLiteral(".Ders Öğrenci Giriş Zili Çaldı...");
    }
    case BellBalloon::TeacherEntry:
        return QString::number(DersNoGöster(nowMs)) + QStringLiteral(".Ders Öğretmen Giriş Zili Çaldı...");
    case BellBalloon::Exit: {
        // After the day's last lesson no break begins; name the lesson that ended.
        const int breakNo = ShowBreakNumber(nowMs);
        const int rowNo = LessonNumberOfRow(row);
        const int n = breakNo == 0 && rowNo > 0 ? rowNo : breakNo;
        return QString::number(n) + QStringLiteral(".Ders çıkış zili çaldı...");
    }
    case BellBalloon::None:
        break;
    }
    return QString();
}

qint64 StudentBellLead(qint64 leadMs)
{
    // The integer division drops the part of a second: 120999 becomes 120000.
    return leadMs < 0 ? 0 : leadMs / Sec * Sec;
}

BellOutcome DecideBell(const QString& row, int t, const BellSettings& s)
{
    const QString text = TrimText(row);
    const qint64 lead = s.studentBellOn ? StudentBellLead(s.leadMs) : 0;
    const qint64 start = ReadLessonClock(text, 0);

    if (s.studentBellOn) {
        if (Within(t, start - lead - 7 * Sec, start - lead)) {
            BellOutcome o = Outcome(1, "U");
            o.pump = true;
            return o;
        }
        if (Within(t, start - lead, start - lead + 5 * Sec)) {
            BellOutcome o = Outcome(2, "O");
            o.resetDelay = o.pump = true;
            o.balloon = BellBalloon::StudentEntry;
            return o;
        }
    }

    if (Within(t, start - 7 * Sec, start)) {
        BellOutcome o = Outcome(3, "U");
        o.pump = true;
        return o;
    }
    if (Within(t, start, start + 5 * Sec)) {
        BellOutcome o = Outcome(4, "G");
        o.resetDelay = o.pump = true;
        o.balloon = BellBalloon::TeacherEntry;
        return o;
    }

    const qint64 end = ReadLessonClock(text, 6);
    if (Within(t, end - 7 * Sec, end)) {
        BellOutcome o = Outcome(5, "U");
        o.pump = true;
        return o;
    }
    if (Within(t, end, end + 5 * Sec)) {
        BellOutcome o = Outcome(6, "C");
        o.resetDelay = o.startDelay = true;
        o.balloon = BellBalloon::Exit;
        return o;
    }

    const qint64 tg = s.teacherBellSeconds * Sec;
    if (s.teacherAnnouncementOn && Within(t, start + tg, start + tg + 5 * Sec)) {
        BellOutcome o = Outcome(7, "1");
        o.setDelayInterval = o.pump = true;
        return o;
    }

    if (s.studentAnnouncementOn && s.studentBellOn) {
        const qint64 to = s.studentBellSeconds * Sec;
        // y is how long before the lesson the announcement begins. A lead of 120 s and a play time
        // of 10 s give 110 s, so for 08:00 the window is 07:58:10 to 07:58:15, just after the bell
        // has played.
        const qint64 y = to < lead ? lead - to : 5 * Sec;
        if (Within(t, start - y, start - y + 5 * Sec)) {
            BellOutcome o = Outcome(8, "2");
            o.pump = true;
            return o;
        }
    }

    if (s.studentBellOn) {
        BellOutcome o = Outcome(9, "B");
        // For 08:00 and a lead of 120 s this spans 07:57:45 to 08:00:00, but the windows tested
        // above are gone from it: the warning before the student bell, for one, has taken 07:57:53
        // onwards.
        o.stopMusic = s.musicPlaying && Within(t, start - lead - 15 * Sec, start);
        return o;
    }

    if (s.musicPlaying && Within(t, start - 15 * Sec, start)) {
        BellOutcome o = Outcome(10, "U");
        o.stopMusic = o.pump = true;
        return o;
    }
    return Outcome(11, "B");
}
