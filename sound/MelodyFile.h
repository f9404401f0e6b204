#pragma once
// The program's scrambled melody files (".MLD") and their decoded copies.
#include <QString>

// The folder of decoded copies: ProgramDir + "yardim/resimler/melodi/".
QString DecodedMelodyCache();
void EncodeMelodyFile(const QString& sourcePath, const QString& mldPath);
// For an existing ".MLD" file the path of its playable decoded copy; for a missing one the
// ".MLD" path itself.
QString DecodeMelodyFile(const QString& mldPath);
