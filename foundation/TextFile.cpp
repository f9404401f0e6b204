/*
 * Turns the bytes of text files into lines and back, and replaces files so that a failed write
 * leaves the old one in place. A read goes through ReadSmallFile and DecodeTextFile to the
 * caller's check; a write is encoded, decoded again and checked before ReplaceFile touches the
 * disk. Both directions meet in refusedReads: a read that throws holds an existing file, and
 * ReplaceFile turns a held file down until a read of it is accepted. The set lives in memory, so
 * holds end with the process.
 */
#include "foundation/TextFile.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <map>

// ---- Windows-1254 ---------------------------------------------------------------------------

namespace {
// Bytes 0x80..0x9F; 0 marks the unassigned bytes, which map to the control character of
// the same value both ways.
const char16_t Cp1254High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0, 0x0178,
};

// Outside the table range and six Turkish letters a byte equals its code point. 0x80 gives U+20AC,
// while 0x81 has a 0 in the table and gives U+0081. No two bytes give the same character, and the
// reverse table depends on that.
char16_t Cp1254ToUnicode(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return Cp1254High[b - 0x80] ? Cp1254High[b - 0x80] : char16_t(b);
    switch (b) {
    case 0xD0: return 0x011E;   // Ğ
    case 0xDD: return 0x0130;   // İ
    case 0xDE: return 0x015E;   // Ş
    case 0xF0: return 0x011F;   // ğ
    case 0xFD: return 0x0131;   // ı
    case 0xFE: return 0x015F;   // ş
    default: return char16_t(b);
    }
}

// The byte of a character, or -1 when Windows-1254 has none.
int UnicodeToCp1254(char16_t c)
{
    // Built once, on first use, by running the decoder over all 256 bytes, so the two directions
    // cannot drift apart when a mapping changes.
    static const std::map<char16_t, unsigned char> table = [] {
        std::map<char16_t, unsigned char> t;
        for (int b = 0; b < 256; ++b)
            t[Cp1254ToUnicode(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
        return t;
    }();
    if (c < 0x80)
        return c;
    // Latin-1 letters that the Turkish ones displaced are not found: byte 0xD0 decodes to U+011E,
    // so U+00D0 has no entry and gives -1.
    const auto it = table.find(c);
    return it == table.end() ? -1 : it->second;
}
} // namespace

QString FromWindows1254(const QByteArray& bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (char b : bytes)
        s.append(QChar(Cp1254ToUnicode(static_cast<unsigned char>(b))));
    return s;
}

// Works on UTF-16 units. A character beyond U+FFFF is two surrogates, neither of which is in the
// table, so such text does not fit.
bool FitsWindows1254(const QString& text)
{
    for (QChar c : text)
        if (UnicodeToCp1254(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray ToWindows1254(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const int b = UnicodeToCp1254(c.unicode());
        bytes.append(b < 0 ? '?' : char(b));
    }
    return bytes;
}

TextFileContent DecodeTextFile(const QByteArray& bytes)
{
    TextFileContent content;
    QString text;
    // Only the file's own mark is taken off: a U+FEFF after it is text of the first line.
    const auto decodeAfterMark = [&](QStringConverter::Encoding e, int markBytes) {
        // ConvertInitialBom makes the decoder keep a leading U+FEFF as a character. Without it a
        // second mark would vanish from the first line, and the comparison in ReplaceTextFile
        // would then reject that line.
        QStringDecoder decode(e, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        return QString(decode(bytes.mid(markBytes)));
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        content.encoding = TextEncoding::Utf8Bom;
        text = decodeAfterMark(QStringConverter::Utf8, 3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        content.encoding = TextEncoding::Utf16LE;
        text = decodeAfterMark(QStringConverter::Utf16LE, 2);
    } else if (bytes.startsWith("\xFE\xFF")) {
        content.encoding = TextEncoding::Utf16BE;
        text = decodeAfterMark(QStringConverter::Utf16BE, 2);
    } else {
        text = FromWindows1254(bytes);
    }
    QString line;
    // Tells a finished text from an unfinished last line: "a\r\n" gives one line, "a\r\nb" two,
    // "a\r\n\r\n" gives "a" and an empty line, and an empty file gives none.
    bool pending = false;   // a line has begun since the last line end
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            content.lines << line;
            line.clear();
            pending = false;
            // CR LF is one line end, so its LF is skipped here. The reverse order is two ends:
            // "a\n\rb" gives "a", an empty line and "b".
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending)
        content.lines << line;
    return content;
}

QByteArray EncodeTextFile(const QStringList& lines, TextEncoding encoding)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    // One character outside the code page moves the whole file to UTF-8; the mark tells the next
    // read, which then reports Utf8Bom as the encoding.
    if (encoding == TextEncoding::Ansi && !FitsWindows1254(text))
        encoding = TextEncoding::Utf8Bom;
    switch (encoding) {
    case TextEncoding::Ansi: {
        // Text whose first bytes would read as a byte-order mark ("ÿş", "şÿ", "ï»¿") goes
        // out as UTF-8 with its mark, so that it reads back as it was.
        const QByteArray ansi = ToWindows1254(text);
        if (!ansi.startsWith("\xEF\xBB\xBF") && !ansi.startsWith("\xFF\xFE") && !ansi.startsWith("\xFE\xFF"))
            return ansi;
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    }
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: {
        // The encoder writes no mark unless asked by a flag, so the two bytes are put in front by
        // hand, in the order DecodeTextFile looks for.
        QStringEncoder encode(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return QByteArray("\xFF\xFE") + QByteArray(encode(text));
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder encode(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return QByteArray("\xFE\xFF") + QByteArray(encode(text));
    }
    }
    return QByteArray();
}

// ---- Replacing a file -----------------------------------------------------------------------

namespace {
// Why a file could not be written: a file or folder closed to writing (a read-only
// folder) in words of our own; anything else as the system tells it.
QString WriteFailureReason(const QString& path, const QString& systemReason)
{
    const QFileInfo file(path);
    if (file.exists() && !file.isWritable())
        return QStringLiteral("Dosyaya yazılamıyor (yazma izni yok ya da salt okunur).");
    // Replacing creates a new file in the folder, so a writable file in a closed folder still
    // fails.
    if (!QFileInfo(file.absolutePath()).isWritable())
        return QStringLiteral("Dosyanın klasörüne yazılamıyor (yazma izni yok ya da salt okunur).");
    return systemReason;
}

// Files whose last read was refused, by the file actually read.
QSet<QString> refusedReads;

// Gives a link and the file it names the same key, so a hold set through one path is seen through
// the other. ReplacedFilePath follows links at the end of the path, canonicalFilePath also those
// among its folders. A missing file has no canonical path and a folder or link loop makes
// ReplacedFilePath throw; both fall back to an absolute path.
QString HoldKey(const QString& path)
{
    QString target;
    try {
        target = ReplacedFilePath(path);
    } catch (const FileError&) {
        target = QFileInfo(path).absoluteFilePath();
    }
    const QString canonical = QFileInfo(target).canonicalFilePath();
    return canonical.isEmpty() ? target : canonical;
}

QString NotStoredText(const QString& path, const QString& why)
{
    return QStringLiteral("\"%1\" kaydedilemedi: %2").arg(path, why);
}
} // namespace

QString ReplacedFilePath(const QString& path)
{
    QString p = QFileInfo(path).absoluteFilePath();
    // As many links as the system itself follows before it calls a chain a loop.
    for (int links = 0; links <= 40; ++links) {
        // The link test has to come before exists(), which looks through a link. A link to a
        // missing file therefore returns the missing target, and the write creates it there.
        const QFileInfo info(p);
        if (info.isSymLink()) {
            p = info.symLinkTarget();
            if (p.isEmpty())
                break;
            continue;
        }
        if (!info.exists() || info.isFile())
            return p;
        break;
    }
    throw FileError(NotStoredText(path, QStringLiteral("bu adda bir dosya değil, bir klasör, aygıt ya da başka bir "
                                                       "özel dosya var. Hiçbir şey değiştirilmedi.")));
}

void ReplaceFile(const QString& path, const QByteArray& bytes)
{
    const QString target = ReplacedFilePath(path);
    if (ReadWasRefused(target))
        throw FileError(NotStoredText(path, QStringLiteral("bu dosya son okunuşunda yüklenemediği için üzerine "
                                                           "yazılmıyor. Dosya düzeltilip yeniden yüklenene kadar "
                                                           "olduğu gibi korunur.")));
    // The same limit as in ReadSmallFile: exactly MaxTextFileBytes can be written and read again,
    // one byte more is refused on both sides.
    if (bytes.size() > MaxTextFileBytes)
        throw FileError(NotStoredText(path, QStringLiteral("yazılacak metin %1 baytı aşıyor, dosya yeniden okunamazdı. "
                                                           "Dosya değiştirilmedi.")
                                                .arg(MaxTextFileBytes)));
    // Given the file itself, never a link: QSaveFile writes beside it and renames over it.
    QSaveFile file(target);
    // The steps run in order and stop at the first failure. Until commit succeeds the target keeps
    // its old contents, and the QSaveFile destructor discards the unfinished copy.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(QStringLiteral("\"%1\" dosyası yazılamadı. %2").arg(path, WriteFailureReason(target, file.errorString())));
}

void ReplaceTextFile(const QString& path, const QStringList& lines, TextEncoding encoding, const TextCheck& check)
{
    const QByteArray bytes = EncodeTextFile(lines, encoding);
    if (bytes.size() > MaxTextFileBytes)
        throw FileError(NotStoredText(path, QStringLiteral("yazılacak metin %1 baytı aşıyor, dosya yeniden okunamazdı. "
                                                           "Dosya değiştirilmedi.")
                                                .arg(MaxTextFileBytes)));
    // Read back as the reader reads it.
    const TextFileContent back = DecodeTextFile(bytes);
    if (back.lines != lines) {
        qsizetype i = 0;
        while (i < lines.size() && i < back.lines.size() && lines.at(i) == back.lines.at(i))
            ++i;
        throw FileError(NotStoredText(path, QStringLiteral("%1. satırın metni bir satır sonu ya da dosyada "
                                                           "saklanamayan bir karakter içeriyor, dosya yazıldığı gibi "
                                                           "okunamazdı. Dosya değiştirilmedi.")
                                                .arg(i + 1)));
    }
    if (check) {
        try {
            // The check sees the decoded copy with the encoding really written, which may differ
            // from the one asked for.
            check(back);
        } catch (const std::exception& e) {
            throw FileError(NotStoredText(path, QStringLiteral("yazılacak metin yeniden okunduğunda yüklenemezdi (%1). "
                                                               "Dosya değiştirilmedi.")
                                                    .arg(ExceptionMessage(e))));
        }
    }
    ReplaceFile(path, bytes);
}

TextFileContent ReadTextFile(const QString& path, const TextCheck& check)
{
    try {
        TextFileContent content = DecodeTextFile(ReadSmallFile(path));
        if (check)
            check(content);
        // Reached only after the check has passed, so a file that decodes but fails its check is
        // held, and an earlier hold on it stays.
        MarkReadAccepted(path);
        return content;
    } catch (...) {
        // Catches whatever the read or the check threw, sets the hold, then passes the same
        // exception on with its type unchanged.
        MarkReadRefused(path);
        throw;
    }
}

void MarkReadRefused(const QString& path)
{
    // Nothing there, nothing to keep: a missing file may be written.
    if (QFileInfo::exists(path))
        refusedReads.insert(HoldKey(path));
    else
        refusedReads.remove(HoldKey(path));
}

void MarkReadAccepted(const QString& path)
{
    refusedReads.remove(HoldKey(path));
}

bool ReadWasRefused(const QString& path)
{
    // The empty test comes first and spares the file system queries in the usual case. A held file
    // that has since been deleted does not block a write.
    return !refusedReads.isEmpty() && QFileInfo::exists(path) && refusedReads.contains(HoldKey(path));
}

// Must not run while a replace of the same file is under way, because the copy being written has a
// name of the same form.
void RemoveReplaceLeftovers(const QString& path)
{
    QString target;
    try {
        // Copies lie beside the file a link names, not beside the link, so the link is resolved
        // first. A path that cannot be replaced has none to remove.
        target = ReplacedFilePath(path);
    } catch (const FileError&) {
        return;
    }
    const QFileInfo file(target);
    // QSaveFile writes beside the file under its name and six letters or digits.
    const QRegularExpression leftover(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(file.fileName())),
                                      QRegularExpression::CaseInsensitiveOption);
    QDir dir = file.absoluteDir();
    // Hidden entries are included because the copy of a file whose name starts with a dot is
    // hidden too.
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (leftover.match(entry.fileName()).hasMatch())
            QFile::remove(entry.absoluteFilePath());
}

// ---- Reading a file --------------------------------------------------------------------------

QByteArray ReadSmallFile(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw FileError(QStringLiteral("\"%1\" dosyası açılamadı: dosya yok.").arg(path));
    // Before the open: opening a FIFO would wait for a writer, and a device never ends.
    if (!info.isFile())
        throw FileError(QStringLiteral("\"%1\" dosyası açılamadı: düz bir dosya değil.").arg(path));
    const auto tooLarge = [&] {
        return FileError(QStringLiteral("\"%1\" dosyası açılamadı: dosya %2 bayttan büyük.")
                             .arg(path)
                             .arg(maxBytes));
    };
    // Spares opening a file already known to be too large; the size is tested again after the
    // read.
    if (info.size() > maxBytes)
        throw tooLarge();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("\"%1\" dosyası açılamadı. %2").arg(path, file.errorString()));
    // Asking for one byte too many reveals the excess: with maxBytes 100, 101 bytes returned mean
    // too large, while 100 are accepted.
    const QByteArray bytes = file.read(maxBytes + 1);   // a file that grew meanwhile is refused too
    if (bytes.size() > maxBytes)
        throw tooLarge();
    // A failed read can return few bytes or none, which would otherwise pass for a short or empty
    // file.
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("\"%1\" dosyası okunamadı. %2").arg(path, file.errorString()));
    return bytes;
}
