#pragma once
// The weekly timetable and today's lesson rows.
#include <QString>
#include <QStringList>

// Lessons of a day: the timetable grid's columns 1..41.
constexpr int LessonSlots = 41;

// A LessonTimeRange: empty, or 11 characters HH:MM-HH:MM with hours 0..23, minutes 0..59.
bool IsValidLessonTimeRange(const QString& cell);
// Writes the header cells of the timetable grid.
void InitTimetableHeaders();
// Copies today's row of the grid into TodayLessonRows and refills the lesson list.
void LoadTodayLessonRows();
// Rebuilds the main window's lesson list (mode "E": always; otherwise only when empty).
void FillTodayLessonList(const QString& mode);

// The clock "HH?MM" at characters pos+1..pos+5 of text (the separator is not looked at),
// as milliseconds since midnight plus the given seconds. Hours and minutes are exactly two
// decimal digits each, hours 0..23, minutes 0..59; anything else raises ConvertError.
// The validator and every reader of lesson rows go through this one routine, so a row
// the validator accepts can always be read.
int ReadLessonClock(const QString& text, int pos, int seconds = 0);
// Header text of a grid cell of row 0 or column 0 (empty for other cells).
QString TimetableHeaderText(int col, int row);
// The element of today's rows for one grid cell: the cell itself when it is a valid
// LessonTimeRange, otherwise empty.
QString TodayRowOfCell(const QString& cell);
// The lesson list line of lesson column c for a cell; empty when the trimmed cell is empty.
QString LessonListLine(int c, const QString& cell);
