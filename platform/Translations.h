#pragma once
// Qt's own Turkish texts for the standard buttons and dialogs ("Evet", "Hayır", "Tamam",
// "İptal"), whatever the machine's language.
class QCoreApplication;

namespace Translations {
// Loads Qt's Turkish translation into the application; false when it is not installed.
bool InstallTurkish(QCoreApplication& app);
} // namespace Translations
