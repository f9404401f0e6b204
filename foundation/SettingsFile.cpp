#include "foundation/SettingsFile.h"

void SaveSettings() {}
void LoadSettings(const QString&) {}
