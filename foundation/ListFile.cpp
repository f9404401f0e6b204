/*
 * Decodes text lists of one entry a line and checks them before they are used, and puts the same
 * check in front of writing one. The bytes are decoded once to count lines and look for control
 * characters, and only then given to DecodeTextFile for splitting, so both must agree on encoding
 * and line ends. The outcome of a read is recorded for its path, which decides whether the file
 * may be replaced later.
 */
#include "foundation/ListFile.h"

#include <QStringDecoder>

namespace {
bool HasMark(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

bool PlainAscii(const QByteArray& bytes)
{
    // Without the cast, a signed char of 0xE7 would be -25 and pass as ASCII.
    for (const char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    return true;
}

bool ValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder converts only when its result becomes a QString, so hasError says nothing before
    // this line. Stateless makes a character cut off at the end an error.
    const QString text = decode(bytes);
    return !decode.hasError();
}

// The text as DecodeTextFile decodes it, before it is split.
QString DecodedText(const QByteArray& bytes)
{
    if (!HasMark(bytes))
        return FromWindows1254(bytes);
    QStringConverter::Encoding e = QStringConverter::Utf8;
    int mark = 3;
    if (bytes.startsWith("\xFF\xFE")) {
        e = QStringConverter::Utf16LE;
        mark = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        e = QStringConverter::Utf16BE;
        mark = 2;
    }
    QStringDecoder decode(e, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decode(bytes.mid(mark));
}
} // namespace

TextFileContent DecodeListFile(const QByteArray& bytes, const QString& name, int maxLines, ListBytes plain)
{
    // A play list written on Linux is UTF-8 without a mark: read as such, with the mark
    // the decoder knows.
    const QByteArray marked = plain == ListBytes::Utf8OrAnsi && !HasMark(bytes) && !PlainAscii(bytes) && ValidUtf8(bytes)
                                  ? QByteArray("\xEF\xBB\xBF") + bytes
                                  : bytes;
    const QString text = DecodedText(marked);
    qsizetype lines = 0;
    bool pending = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts once: a, CR, LF, b gives one line end and leaves b pending, so two
            // lines.
            ++lines;
            pending = false;
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            // The refusal is already certain, so the rest need not be scanned.
            if (lines > maxLines)
                break;
            continue;
        }
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            throw ListFileRefused(QStringLiteral("\"%1\" listesi okunamadı: bir metin dosyası değil.").arg(name));
        pending = true;
    }
    if (lines + (pending ? 1 : 0) > maxLines)
        throw ListFileRefused(
            QStringLiteral("\"%1\" listesi okunamadı: %2 satırdan uzun.").arg(name).arg(maxLines));
    TextFileContent content = DecodeTextFile(marked);
    // The sizes differ only when a mark was added above.
    if (marked.size() != bytes.size())
        content.encoding = TextEncoding::Ansi;   // no mark of its own: written back as the program writes
    return content;
}

TextFileContent ReadListFile(const QString& path, int maxLines, ListBytes plain)
{
    try {
        TextFileContent content = DecodeListFile(ReadSmallFile(path), path, maxLines, plain);
        // Set only after decoding, so that a file that can be read but holds no list is held as
        // well.
        MarkReadAccepted(path);
        return content;
    } catch (...) {
        MarkReadRefused(path);
        throw;
    }
}

void ReplaceListFile(const QString& path, const QStringList& lines, TextEncoding encoding, const TextCheck& check)
{
    // An entry may contain a character that a later read would refuse, so the lines are encoded
    // and decoded again; a throw here stops the replacement.
    ReplaceTextFile(path, lines, encoding, [&](const TextFileContent& back) {
        // The bytes ReplaceTextFile is about to write (same lines, same encoding).
        DecodeListFile(EncodeTextFile(back.lines, back.encoding), path);
        if (check)
            check(back);
    });
}
