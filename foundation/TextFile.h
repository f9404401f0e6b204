#pragma once
// Text files as the program has always written them (Windows-1254, or the encoding of a
// byte-order mark), and the atomic replacement of a file.
#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Creates or replaces the file whole (written aside, then renamed). Throws FileError.
void ReplaceFile(const QString& path, const QByteArray& bytes);
// Reads and decodes a text file (DecodeTextFile) through ReadSmallFile. Throws FileError
// when it cannot be read.
TextFileContent ReadTextFile(const QString& path);
// Removes what a replace of the file that was killed before its rename left beside it
// (complete copies named "<name>.XXXXXX"); the file itself is not touched.
void RemoveReplaceLeftovers(const QString& path);

// The largest text file the program reads whole (a settings file with a long music list
// stays far below it).
constexpr qint64 MaxTextFileBytes = 8 * 1024 * 1024;
// Reads a regular file of at most maxBytes. Anything else (a folder, a FIFO, a device or a
// link to one, a larger file) is refused with FileError before it is read, never cut short.
QByteArray ReadSmallFile(const QString& path, qint64 maxBytes = MaxTextFileBytes);
