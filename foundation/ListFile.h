#pragma once
// Files kept one entry a line (the music lists, the play lists, the wizard's history, the
// timetable backups): text files of a bounded number of lines that hold text, not data.
#include "foundation/TextFile.h"
#include "platform/Errors.h"

#include <QByteArray>
#include <QString>

// The most lines a list file may hold (far more entries than a school's music list has).
constexpr int MaxListFileLines = 50000;

// A list file that could be read but holds no list: too many lines or binary data.
class ListFileRefused : public FileError {
public:
    using FileError::FileError;
};

// How the bytes of a list are decoded when they begin with no byte-order mark.
enum class ListBytes {
    Ansi,        // Windows-1254, as the program writes its lists
    Utf8OrAnsi,  // UTF-8 when the bytes are valid UTF-8 and not plain ASCII, else Windows-1254
};

// The lines of a list's bytes, as DecodeTextFile splits them. Refuses (ListFileRefused,
// naming name) more than maxLines lines and text holding a control character other than a
// tab or a line end; both are counted before any line is made.
TextFileContent DecodeListFile(const QByteArray& bytes, const QString& name, int maxLines = MaxListFileLines,
                               ListBytes plain = ListBytes::Ansi);
// Reads a list file through ReadSmallFile (only a regular file of at most MaxTextFileBytes;
// FileError otherwise) and decodes it with DecodeListFile. A refused read of a file that
// exists holds it, as ReadTextFile does: no ReplaceFile replaces it until a read succeeds.
TextFileContent ReadListFile(const QString& path, int maxLines = MaxListFileLines, ListBytes plain = ListBytes::Ansi);
// Writes a list file through ReplaceTextFile, once its bytes have been read back by
// DecodeListFile (as the program's own lists are read) and by check.
void ReplaceListFile(const QString& path, const QStringList& lines, TextEncoding encoding, const TextCheck& check = {});
