#pragma once
// Shared set-up of the tests that need the program's windows: a temporary program folder
// laid out like the real one, the scripted media player, dialogs answered by script, and
// the twelve windows created once per test program in their fixed order.
#include <QDateTime>
#include <QString>
#include <QStringList>

class MediaPlayer;
class ScriptedMediaBackend;
class StringGrid;

namespace Fixture {
// Creates (once) the program folder and the windows. Returns ProgramDir.
QString EnsureWindows();
// A fresh program folder of its own (sub-folders made), set as ProgramDir.
QString NewProgramDir();
// A fresh program folder holding the default settings file and our bell sounds, as the
// working folder (relative sound paths are the program folder's); the windows loaded from
// it and the dialog history cleared.
QString DefaultProgramFolder();
// The program folder a test that edits the settings through the windows works on: the one
// TARVENIX_E2E_FOLDER names (set as ProgramDir and the working folder, its settings loaded),
// so that an end-to-end test can start the real program on what was saved; else
// DefaultProgramFolder(). Ends in '/'.
QString EditedProgramFolder();
// Stops the main window's ticks (both bell ticks, the music list's, the music delay) and
// its delayed start-up, so that a test drives them itself.
void StopTicks();
// The fixtures' school day, a Monday.
inline constexpr char TestDay[] = "2026-12-28";
// Fixes the clock at "yyyy-MM-dd HH:mm:ss.zzz" (or "yyyy-MM-dd HH:mm:ss").
void SetNow(const QString& moment);
// Fixes the clock at "HH:mm:ss[.zzz]" of TestDay.
void SetTimeOfDay(const QString& time);
// Today's rows: the texts from slot 1 on, every other slot empty.
void SetTodayRows(const QStringList& rows);
// Writes a file (creating its folder) and returns its path.
QString WriteFile(const QString& path, const QByteArray& bytes);
// A file's bytes (empty when it cannot be read).
QByteArray ReadFile(const QString& path);
// Removes what stands at a path: a folder with all it holds, else the file, FIFO or link
// itself (never what a link names).
void RemoveFileOrFolder(const QString& path);
// How the scripted dialogs answer: every file dialog returns file (empty: cancelled), every
// Yes/No box yesNo (6 Yes, 7 No), every other box OK.
struct DialogAnswers {
    QString file;
    int yesNo = 6;
};
DialogAnswers& Answers();
// Makes the dialogs answer by Answers() again (as the windows' creation set them).
void ScriptDialogs();
// The boxes shown since the dialog history was last cleared, each as
// "[caption] text (buttons, icon)", and the same for a box that is expected.
QStringList BoxesShown();
QString BoxOf(const QString& caption, const QString& text, int buttons, int icon);
// The scripted backend of a player made while the scripted backend is in use.
ScriptedMediaBackend* Scripted(MediaPlayer* player);
// A click (a double click) on a grid's cell, scrolled into view first, as a user does.
void ClickCell(StringGrid* grid, int col, int row);
void DoubleClickCell(StringGrid* grid, int col, int row);
// Every cell of the timetable window's grid (rows 0..7, columns 0..41), row by row.
QStringList TimetableCells();
// The folder of the build's program folder and of the sources.
QString BuildProgramDir();
QString SourceDir();
} // namespace Fixture
