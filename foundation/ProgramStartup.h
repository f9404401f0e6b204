#pragma once
// The program's identity and location, and the start-up of Tarvenix.
#include <QString>

// The program folder with a trailing "/": the folder of the program file, or "~/vordana/"
// when a file "kod_yazim.modu" is in that folder. Stores it in ProgramDir and returns it.
QString GetProgramDir();
QString GetProgramTitle();
// There is no Windows folder on Linux: an empty text.
QString GetWindowsDir();
// True when another copy of the program runs from this program folder (it holds the
// folder's lock). Otherwise this copy now holds the lock until FinalizeProgramGlobals.
bool IsAlreadyRunning();
// Releases what the start-up holds (the single-instance lock) when the program ends.
void FinalizeProgramGlobals();

// Test control: the path of the program file that GetProgramDir starts from (empty: the
// running executable).
void SetProgramFile(const QString& path);

// A file of a folder found without regard to the case of its name: the path of the
// existing file, or folder + name when there is none.
QString FindFileIgnoringCase(const QString& folder, const QString& name);
// ProgramDir + name, the name's case ignored as on Windows.
QString ProgramFile(const QString& name);

// Tool tips of every control: shown 200 ms after the mouse rests, hidden after 4000 ms,
// on a blue background.
class QApplication;
void ApplyHintSettings(QApplication& app);

// Creates the twelve windows in their fixed order (each runs its create handler).
void CreateApplicationWindows();
// The whole start-up: title, checks (instance, folder, sound card), hint settings,
// windows, message loop. The program takes no command-line options.
int ProgramMain(int argc, char** argv);

// The start-up's message texts; a carriage return is shown as a line break.
inline const char* const AlreadyRunningText =
    "N o r v e l a  O k u l  Z i l i  P r o g r a m ı  Z a t e n  Ç a l ı ş ı y o r ....\r";
inline const char* const SoundCardText =
    "DİKKAT! SES KARTINIZLA İLGİLİ BİR PROBLEM TESPİT EDİLDİ...\r\r"
    "1-Ses kartınız yüklü olmaya bilir.\r"
    "2-Ses kartınızın jakı takılı olmayabilir veya yanlış bir yuvaya takılmış olabilir.\r\r"
    "Yukarıdaki kontrolleri yaptıktan sonra programı yeniden çalıştırın.";
// The text shown when the program folder is gone.
QString FolderMissingText(const QString& folder);
