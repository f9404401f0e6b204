#pragma once
// The timetable window's editing rules over values: the overwrite editor of one lesson
// time "HH:MM-HH:MM", the check on leaving it, and the clear commands' scopes.
#include <QString>
#include <vector>

// The editor's text for an empty cell; typed into a cell it stores an empty cell.
inline const char* const EmptyLessonTime = "00:00-00:00";

// One typed character (a digit or Backspace '\b') at the caret (the number of characters
// before it). Any other character changes nothing. A refused digit leaves text and caret
// and sets refused: the caller beeps and shows InvalidDigitMessage.
struct TimeKeyResult {
    QString text;
    int caret = 0;
    bool refused = false;
};
TimeKeyResult TypeIntoLessonTime(const QString& text, int caret, QChar key);
QString InvalidDigitMessage();

// Leaving the editor: a blank text does nothing; a text that is not exactly one lesson
// "HH:MM-HH:MM" of two times of day (hours 00..23, minutes 00..59) is refused with
// InvalidLessonTimeMessage; otherwise the text is stored.
enum class EditorLeave { Nothing, Refuse, Store };
EditorLeave CheckLessonTimeOnLeave(const QString& text);
QString InvalidLessonTimeMessage();
// The cell text stored for an editor text ("00:00-00:00" is an empty cell).
QString CellTextOfEditor(const QString& text);

// The clear commands: 0 all days, 1..7 one weekday, 8 Monday to Friday, 9 the weekend.
std::vector<int> ClearScopeRows(int scope);
// The confirmation question of a scope.
QString ClearScopeQuestion(int scope);
// Whether the editor, last over grid row notedRow (0: not shown), is reset by the clear.
bool ClearResetsEditor(int scope, int notedRow);

// The student-bell lead against the student bell and the student announcement: the
// least lead is their durations' sum plus 5 s; a smaller lead becomes the sum plus 10 s.
// Returns the corrected lead, or the lead itself when it fits.
int FittingStudentLead(int leadSec, int studentBellSec, int studentAnnouncementSec);
QString StudentLeadWarning(int durationsSec);
