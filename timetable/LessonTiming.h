#pragma once
// The lesson or break now running, with the remaining and elapsed times on the displays.
#include <QString>
#include <QStringList>
#include <array>

// Number of the running lesson (1..), -2 before the first lesson, -1 otherwise; sets
// CurrentLessonNo and writes the lesson displays.
int DersNoGöster();
// Number k of the running break (between lessons k and k+1), otherwise 0.
int ShowBreakNumber();
// The same at a given time of day (ms since midnight), for callers that have read the
// clock already.
int DersNoGöster(int nowMs);
int ShowBreakNumber(int nowMs);

// The minutes and seconds of MillisecondsToTimeText (the five characters after its first ":").
QString MinutesSecondsText(int ms);

// Today's lessons: the rows whose trimmed text has 11 characters or more, in slot order,
// trimmed; a lesson's number is its position here (1-based).
QStringList TodayLessons(const std::array<QString, 42>& rows);

struct LessonSearch {
    int result = -2;        // lesson number, -2 before every lesson started, -1 otherwise
    int startMs = 0;        // S of the running lesson
    int endMs = 0;          // the running lesson's end, one second into its end minute
    bool failed = false;    // a lesson's time did not convert; result from the state reached
};
LessonSearch FindRunningLesson(const QStringList& lessons, int nowMs);

struct BreakSearch {
    int number = 0;         // break k between lessons k and k+1, 0 when none runs
    int startMs = 0;        // end minute of lesson k
    int endMs = 0;          // start of lesson k+1
};
// Raises ConvertError for a time that does not convert.
BreakSearch FindRunningBreak(const QStringList& lessons, int nowMs);

// Texts written for a running lesson or break; clock is empty where it is not written.
struct PeriodTexts {
    QString remaining;      // lbl_kalan_sure
    QString clock;          // lbl_saat
    QString number;         // pnl_ders_no
    QString panelRemaining; // pnl_kalan_sure
    QString panelElapsed;   // pnl_gecen_sure
    QString panelClock;     // pnl_saat
};
PeriodTexts LessonTexts(const LessonSearch& lesson, int nowMs);
PeriodTexts BreakTexts(const BreakSearch& brk, int nowMs);
// Writes the texts onto the main window and the information screen; defined with the
// start-up, above the windows.
void WritePeriod(const PeriodTexts& t);
