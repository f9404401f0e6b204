#pragma once
// The bell player: where a bell or an announcement becomes sound on the melodies window's
// player MP1.
#include <QString>

// Rings one BellKind: "O", "G", "C", "I", "S", "A", "1", "2", "3" ("B" plays nothing).
void zilical(const QString& kind);
// Plays one file to its end at the student entry bell's volume.
void cal(const QString& fileName);
