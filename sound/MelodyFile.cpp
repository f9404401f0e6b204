#include "sound/MelodyFile.h"
#include "foundation/ProgramState.h"

QString DecodedMelodyCache() { return ProgramDir + QStringLiteral("yardim/resimler/melodi/"); }
void EncodeMelodyFile(const QString&, const QString&) {}
QString DecodeMelodyFile(const QString& mldPath) { return mldPath; }
