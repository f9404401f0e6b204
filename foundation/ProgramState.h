#pragma once
// Program-wide values shared by the subsystems. Each is written by the routines named in
// its comment; everything runs on the user-interface thread, so there are no locks.
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// The program folder with a trailing "/" (GetProgramDir).
extern QString ProgramDir;
// The system folder (GetWindowsDir; empty on Linux) and the running system's name.
extern QString WindowsDir;
extern QString WindowsVersionName;

// Today's 41 lesson rows, index 1..41 (index 0 unused); filled only by LoadTodayLessonRows.
extern std::array<QString, 42> TodayLessonRows;
// Number of the running lesson: 0 until the first DersNoGöster, -2 before the first
// lesson, -1 in a break or after the last lesson.
extern int CurrentLessonNo;

// Bell player and bell tick.
extern int BellDurationMs;          // play time of the bell now ringing (40000 at start)
extern bool BellRinging;            // the bell player holds a bell zilical started (replayed)
extern QString LastBellAction;      // code that ended the bell tick's last row scan
extern bool MelodyPreviewPlaying;   // a preview or manual anthem plays on MP1

// Amplifier outputs.
extern bool AmplifierOn;            // the amplifier's believed power state

// Automatic shutdown.
extern int ShutdownTime;            // shutdown time of day in ms; MsecsPerDay = none
extern bool ShutdownLaunched;       // the shutdown program has been started

// Players and break music.
extern bool TaskPlaying;            // a scheduled-task melody plays on z_Player1
extern bool AlarmActive;            // a task melody was started by hand (never cleared)
extern bool MusicPlaying;           // set by the music player when a track starts
extern bool VolumeResetWasOn;
extern qint64 ResumePosition;       // held music position in ms, -1 when none
extern int CurrentMusicIndex;
extern QString LastLoadedFile;      // the music list file last chosen by the load command

// Played mark of one music-list entry; exactly one per entry, kept in step by index.
struct ParDur {
    bool Caldimi = false;
};
extern std::vector<ParDur> TrackStates;

// Copies kept by the settings writer and reader.
extern int StudentBellLeadMs;       // the student-bell lead in ms
extern int MusicDelayInterval;      // delay between the exit bell and break music in ms
extern QString MusicDelayText;      // the music delay as HH:MM:SS
extern bool BeepWhenBellOff;
// Columns 1..6 of the task grid's rows 1..50 (index 0 unused in both).
extern std::array<std::array<QString, 7>, 51> TaskTable;

// System volume.
extern bool VolumeChangesBlocked;   // true until the delayed start-up runs

// Main window.
extern QDate LastDayChecked;        // date for which today's rows were last loaded
extern int StripLessonNo;           // lesson last drawn on the strip; 100 = none yet
extern bool FirstActivationDone;

// The main window's window-open marks: true while its tool bar shows that editing window.
extern bool TimetableWindowOpen;    // TB1
extern bool SettingsWindowOpen;     // TB2
extern bool MusicListWindowOpen;    // TB3
extern bool MelodiesWindowOpen;     // TB5

// While a settings load applies a file: that file's student-bell lead and the student
// bell's and announcement's play times, which the student bell's checks compare with
// (not the values being replaced); their boxes then do not wait.
struct StudentBellTimes {
    int leadSec = 0;
    int bellSec = 0;
    int announcementSec = 0;
};
extern std::optional<StudentBellTimes> LoadingStudentBellTimes;
