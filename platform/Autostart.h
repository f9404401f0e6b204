#pragma once
// The current user's entry for starting a program with the desktop session: an XDG
// autostart file, $XDG_CONFIG_HOME/autostart/tarvenix.desktop (~/.config/autostart/ by
// default).
#include <QString>

namespace Autostart {
// The entry's file.
QString EntryPath();
// One argument of an Exec line, quoted and escaped as the Desktop Entry format wants it
// (the quoting rule, then the string escape of the file): a path with blanks, quotes,
// backslashes, "%" or "$" stays one argument and never changes the command.
QString ExecArgument(const QString& argument);
// The program file the present entry starts: the first argument of its Exec line
// (unquoted and unescaped); empty when there is no entry or no Exec line.
QString EntryProgram();
bool Present();
// Writes the entry for the program file, creating the autostart folder when it is
// missing. False when the folder cannot be made (the entry is then skipped); throws a
// file error when the entry itself cannot be written.
bool Write(const QString& programFile);
// Removes the entry; nothing when there is none. Throws a file error when it stays.
void Remove();
} // namespace Autostart
