#pragma once
// The program's identity and location, and the start-up of Tarvenix.
#include <QString>

// The program folder with a trailing "/": the folder of the executable, or "~/vordana/"
// when a file "kod_yazim.modu" is in that folder. Stores it in ProgramDir and returns it.
QString GetProgramDir();
QString GetProgramTitle();
// There is no Windows folder on Linux: an empty text.
QString GetWindowsDir();
// A file of a folder found without regard to the case of its name: the path of the
// existing file, or folder + name when there is none.
QString FindFileIgnoringCase(const QString& folder, const QString& name);
// ProgramDir + name, the name's case ignored as on Windows.
QString ProgramFile(const QString& name);

// Creates the twelve windows in their fixed order (each runs its create handler).
void CreateApplicationWindows();
// The whole start-up: checks, hint settings, windows, message loop.
int ProgramMain(int argc, char** argv);

inline const char* const AlreadyRunningText =
    "N o r v e l a  O k u l  Z i l i  P r o g r a m ı  Z a t e n  Ç a l ı ş ı y o r ....\r";
