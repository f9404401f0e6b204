#pragma once
// The settings file "Ayarlar.vmq": every setting of the program.
#include <QString>

// Builds the whole settings text from the windows' controls and replaces the file.
void SaveSettings();
// Reads a settings file (empty: ProgramDir + "Ayarlar.vmq") and pushes every value into the
// windows' controls. A file that would fail to load applies nothing and raises.
void LoadSettings(const QString& fileName = QString());
