#pragma once
// The weekly timetable and today's lesson rows.
#include <QString>

// A LessonTimeRange: empty, or 11 characters HH:MM-HH:MM with hours 0..23, minutes 0..59.
bool IsValidLessonTimeRange(const QString& cell);
// Writes the header cells of the timetable grid.
void InitTimetableHeaders();
// Copies today's row of the grid into TodayLessonRows and refills the lesson list.
void LoadTodayLessonRows();
// Rebuilds the main window's lesson list (mode "E": always; otherwise only when empty).
void FillTodayLessonList(const QString& mode);
