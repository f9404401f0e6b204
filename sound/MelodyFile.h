#pragma once
// The program's scrambled melody files (".MLD") and their decoded copies.
// A scrambled file holds the source's three-letter extension (3 bytes), then the source's
// bytes in blocks of 2048; in every block each complete group of 24 bytes is permuted by
// MelodyScramble, the rest of the block is kept as it is.
#include <QByteArray>
#include <QString>
#include <array>

// Output byte k of a group is input byte MelodyScramble[k].
extern const std::array<int, 24> MelodyScramble;

// The folder of decoded copies: ProgramDir + "yardim/resimler/melodi/".
QString DecodedMelodyCache();
// The scrambled file's name for a source: the trimmed path without its last four
// characters (and blanks left at its end), followed by ".MLd".
QString ScrambledMelodyName(const QString& sourcePath);
// The extensions the header can hold: three letters or digits (each one byte in the
// Turkish ANSI code page), so that a decoded copy's name stays a plain name in the cache.
bool IsMelodyHeaderExtension(const QString& extension);
// Writes the scrambled file of the source (to mldPath, or to ScrambledMelodyName when it
// is empty), replacing a file of that name. Throws FileError, also for a source whose
// extension the header cannot hold.
void EncodeMelodyFile(const QString& sourcePath, const QString& mldPath = QString());
// For an existing ".MLD" file the path of its playable decoded copy in DecodedMelodyCache
// (made on the first call, reused afterwards); for a missing one the ".MLD" path itself;
// for one whose header holds no such extension an empty text (nothing to play).
// Throws FileError.
QString DecodeMelodyFile(const QString& mldPath);

// The block and group rule over a whole byte sequence (block boundaries every 2048 bytes).
QByteArray ScrambleMelodyBytes(const QByteArray& bytes);
QByteArray UnscrambleMelodyBytes(const QByteArray& bytes);
