/*
 * Defines the shared program values with what they hold before the start-up code runs; texts and
 * lists without a value here begin empty.
 */
#include "foundation/ProgramState.h"
#include "platform/Clock.h"

QString ProgramDir;
QString WindowsDir;
QString WindowsVersionName;

std::array<QString, 42> TodayLessonRows;
int CurrentLessonNo = 0;

int BellDurationMs = 40000;
bool BellRinging = false;
QString LastBellAction = QStringLiteral("B");
bool MelodyPreviewPlaying = false;

bool AmplifierOn = false;

// One past the last millisecond of a day, so no time of day equals it.
int ShutdownTime = MsecsPerDay;
bool ShutdownLaunched = false;

bool TaskPlaying = false;
bool AlarmActive = false;
bool MusicPlaying = false;
bool VolumeResetWasOn = false;
qint64 ResumePosition = -1;
int CurrentMusicIndex = 0;
QString LastLoadedFile;
std::vector<ParDur> TrackStates;

int StudentBellLeadMs = 120000;
int MusicDelayInterval = 40000;
QString MusicDelayText;
bool BeepWhenBellOff = false;
std::array<std::array<QString, 7>, 51> TaskTable;

bool VolumeChangesBlocked = true;

// Begins as a null date, which differs from every real day.
QDate LastDayChecked;
// Outside the lesson numbers 1 to 41 and the marks 0, -1 and -2.
int StripLessonNo = 100;
bool FirstActivationDone = false;

bool TimetableWindowOpen = false;
bool SettingsWindowOpen = false;
bool MusicListWindowOpen = false;
bool MelodiesWindowOpen = false;

std::optional<StudentBellTimes> LoadingStudentBellTimes;
