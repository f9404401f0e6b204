#include "timetable/Timetable.h"

bool IsValidLessonTimeRange(const QString&) { return true; }
void InitTimetableHeaders() {}
void LoadTodayLessonRows() {}
void FillTodayLessonList(const QString&) {}
