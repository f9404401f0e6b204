#pragma once
// The bell program's ties to the desktop: the start-with-the-session entry, the desktop
// tools of the "Sık kullanılanlar" menu, the melody download page and the updater's check
// number.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// One candidate program for a desktop tool: the program's name on PATH and its arguments.
struct SystemToolCandidate {
    QString program;
    QStringList arguments;
};
// The candidates for one of the accessory names the menus pass ("sndvol32.exe",
// "sndvol.exe", "calc.exe", "Notepad.exe", "Mspaint.exe", "timedate.cpl"), compared
// without letter case and blanks at either end; empty for any other name.
std::vector<SystemToolCandidate> SystemToolCandidates(const QString& exeName);
// Starts the first installed candidate of the tool, detached; a missing tool does nothing.
void RunSystemTool(const QString& exeName);

// The start-with-the-session entry follows the option: present exactly while it is
// ticked. An entry that starts another existing program is kept; one whose program file
// is gone (the folder moved) is written anew. A folder that cannot be made skips it; a
// write or removal error raises.
void UpdateAutoStartEntry(bool ticked, const QString& programFile);
// The program file the entry names: the program folder and the running executable's name.
QString AutoStartProgramFile();

// The setting file (one line) that holds the melody download page's address.
inline const char* const MelodyPageSettingName = "melodi_sayfasi.txt";
// The page to open: the setting's http or https address, else the local page
// "yardim/melodiler1.htm" of the program folder.
QString MelodyDownloadPageAddress();
void OpenMelodyDownloadPage();

// The updater's check number of a moment: the same date and minute give the same text,
// seconds do not count, signed 32-bit (some moments give a negative number).
QString UpdaterTokenOf(const QDateTime& moment);
void MakeUpdaterToken(QString& token);
