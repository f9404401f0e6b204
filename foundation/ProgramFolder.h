#pragma once
// The program's identity and location: its title, its folder and the files in it.
#include <QString>

// The program folder with a trailing "/": the folder of the program file, or "~/vordana/"
// when a file "kod_yazim.modu" is in that folder. Stores it in ProgramDir and returns it.
QString GetProgramDir();
QString GetProgramTitle();
// There is no Windows folder on Linux: an empty text.
QString GetWindowsDir();
// True when another copy of the program works in this program folder, ProgramDir (it holds the
// folder's lock). Otherwise this copy now holds the lock until FinalizeProgramGlobals.
bool IsAlreadyRunning();
// Releases what the start-up holds (the single-instance lock) when the program ends.
void FinalizeProgramGlobals();

// Test control: the path of the program file that GetProgramDir starts from (empty: the
// running executable).
void SetProgramFile(const QString& path);

// A file of a folder found without regard to the case of its name: the path of the
// existing file (of several, the first in name order, whichever spelling is asked), or
// folder + name when there is none. A name holding "/" is taken as written.
QString FindFileIgnoringCase(const QString& folder, const QString& name);
// ProgramDir + name, the name's case ignored as on Windows.
QString ProgramFile(const QString& name);
// A folder of the program folder (its name's case ignored), created with any missing
// parent when it does not exist. Throws FileError when it cannot be created.
QString ProgramFolder(const QString& name);
