#pragma once
// Text files as the program has always written them (Windows-1254, or the encoding of a
// byte-order mark), and the atomic replacement of a file.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The encoding a string list writes in: the one of the file it last loaded when that began
// with a byte-order mark, else the ANSI code page (Windows-1254).
enum class TextEncoding { Ansi, Utf8Bom, Utf16LE, Utf16BE };

struct TextFileContent {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Ansi;
};

// Windows-1254. Every byte decodes (the five unassigned bytes to the control characters of
// the same value, as Windows does), so any file reads.
QString FromWindows1254(const QByteArray& bytes);
// True when every character has a Windows-1254 byte.
bool FitsWindows1254(const QString& text);
// Characters without a byte become "?" (callers test FitsWindows1254 first).
QByteArray ToWindows1254(const QString& text);

// Decodes by byte-order mark (UTF-8, UTF-16 LE, UTF-16 BE), else Windows-1254, and splits
// into lines at CR LF, a lone CR or a lone LF; a last line without a line end counts, a
// line end at the very end adds no empty line.
TextFileContent DecodeTextFile(const QByteArray& bytes);
// Every line followed by CR LF, in the given encoding with its mark. Ansi text that does not
// fit Windows-1254 is written as UTF-8 with its mark instead of losing letters.
QByteArray EncodeTextFile(const QStringList& lines, TextEncoding encoding);

// How a kind of text file is read: throws (an AppError saying why) when its reader would
// refuse the text. A file's reader and its writer take the same check, so that nothing is
// written that the reader would refuse.
using TextCheck = std::function<void(const TextFileContent&)>;

// The file a write of path replaces: the path itself, or the file a symbolic link (or a
// chain of them) finally names. Throws FileError when that is anything but a regular file
// or nothing at all (a folder, a FIFO, a device, a socket, a loop of links).
QString ReplacedFilePath(const QString& path);
// Creates or replaces the file whole: written beside the file actually replaced, then
// renamed over it. Refuses, with FileError and nothing replaced, a path that is (or links
// to) anything but a regular file or a missing one, a file whose last read was refused,
// and more than MaxTextFileBytes.
void ReplaceFile(const QString& path, const QByteArray& bytes);
// Writes the lines as a text file (EncodeTextFile) through ReplaceFile, once the bytes
// have been read back the way the file's reader reads them: every line as it was given,
// and check passed. A text that would not read back replaces nothing (FileError).
void ReplaceTextFile(const QString& path, const QStringList& lines, TextEncoding encoding,
                     const TextCheck& check = {});
// Reads and decodes a text file (DecodeTextFile) through ReadSmallFile, then runs check.
// Throws FileError when it cannot be read, or what check throws. A refused read of a file
// that exists holds it: no ReplaceFile replaces it until a read of it succeeds.
TextFileContent ReadTextFile(const QString& path, const TextCheck& check = {});
// The hold of a file whose contents were refused after they were read (MarkReadRefused),
// lifted by a read that was accepted (MarkReadAccepted). Keyed by the file actually read.
void MarkReadRefused(const QString& path);
void MarkReadAccepted(const QString& path);
bool ReadWasRefused(const QString& path);
// Removes what a replace of the file that was killed before its rename left beside it
// (complete copies named "<name>.XXXXXX"); the file itself is not touched.
void RemoveReplaceLeftovers(const QString& path);

// The largest text file the program reads whole (a settings file with a long music list
// stays far below it).
constexpr qint64 MaxTextFileBytes = 8 * 1024 * 1024;
// Reads a regular file of at most maxBytes. Anything else (a folder, a FIFO, a device or a
// link to one, a larger file) is refused with FileError before it is read, never cut short.
QByteArray ReadSmallFile(const QString& path, qint64 maxBytes = MaxTextFileBytes);
