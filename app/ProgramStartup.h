#pragma once
// The start-up of Tarvenix: the checks, the twelve windows and the message loop.
#include "foundation/ProgramFolder.h"

#include <QString>

// Tool tips of every control: shown 200 ms after the mouse rests, hidden after 4000 ms,
// on a blue background.
class QApplication;
void ApplyHintSettings(QApplication& app);

// Creates the twelve windows in their fixed order (each runs its create handler).
void CreateApplicationWindows();
// The whole start-up: title, display, checks (instance, folder, sound card), hint settings,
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
// Written to standard error when no display can be reached (there is no window to show it).
inline const char* const NoDisplayText =
    "Tarvenix: Ekrana bağlanılamadı; zil programı bir masaüstü oturumunda başlatılmalıdır.\n";
// The text shown when the program folder is gone.
QString FolderMissingText(const QString& folder);
