#pragma once
// Settings backups (".yed"): copies of the settings file under a name of the user's choice
// with the day's date.
#include <QString>

// The file a backup is written to: the chosen path with every ".yed" removed from its file
// name (the folders stay as they are), then "_" + the date label + ".yed".
// "…/Yedek/Okul.yed" on 26.12.2026 gives "…/Yedek/Okul_26.12.2026.yed".
QString SettingsBackupFileName(const QString& chosenPath, const QString& dateLabel);
