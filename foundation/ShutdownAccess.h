#pragma once
// The text the bell program gives the shutdown program as its one argument, so that the
// shutdown program knows who started it: a guard against starting it by hand by accident,
// not a lock (whether this user may power the computer off is logind's and polkit's
// decision). Never logged or shown.
#include <QString>

// The file of the program folder that may hold another text (its first line).
inline const char* const ShutdownAccessFileName = "kapat.anahtar";
inline const char* const DefaultShutdownAccessText = "29.10.1923";

// The first line of the folder's access file (its name's case ignored) when it is a small
// regular file with a non-empty first line; else the built-in text. folder ends with "/".
QString ShutdownAccessText(const QString& folder);
