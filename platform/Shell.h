#pragma once
// Opening pages, documents and programs with the desktop's handlers. Nothing here goes
// through a shell command line: a program gets its arguments as a list.
#include <QString>
#include <QStringList>

namespace Shell {
// Opens a page (an http or https address) or a local file with the desktop's handler.
// False when nothing could be asked to open it.
bool OpenDocument(const QString& pathOrAddress);
// Starts a program detached, with its arguments as given (no shell, no quoting).
bool StartDetached(const QString& program, const QStringList& arguments);
// The full path of a program found on PATH, empty when none is installed.
QString FindProgram(const QString& name);
} // namespace Shell
