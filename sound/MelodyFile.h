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

// The path names a scrambled file: its short extension upper-cased by the Turkish rules
// is "MLD".
bool IsScrambledMelodyPath(const QString& path);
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
// extension the header cannot hold and for a source that is not a regular file (a FIFO, a
// device or a folder, or a link to one: refused before it is opened).
void EncodeMelodyFile(const QString& sourcePath, const QString& mldPath = QString());
// For an existing ".MLD" file the path of its playable decoded copy in DecodedMelodyCache
// (made on the first call, reused while the file stays as it was); for a missing one the
// ".MLD" path itself; for one whose header holds no such extension an empty text (nothing
// to play). The copy is named by the scrambled file's name, "~", DecodedCopyKey and the
// header's extension. Throws FileError, also for a folder, FIFO or device in its place.
QString DecodeMelodyFile(const QString& mldPath);
// The key of a scrambled file as it is now (its full path and FileIdentity), 16 hex digits.
// A file that is changed or replaced, or another file of the same name, has another key.
QString DecodedCopyKey(const QString& mldPath);

// The block and group rule over a whole byte sequence (block boundaries every 2048 bytes).
QByteArray ScrambleMelodyBytes(const QByteArray& bytes);
QByteArray UnscrambleMelodyBytes(const QByteArray& bytes);
