#include "sound/MelodyFile.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "foundation/TextFile.h"
#include "platform/Errors.h"
#include "platform/FileIdentity.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Our own permutation (k * 5 + 7 mod 24); files are exchangeable only with this table.
const std::array<int, 24> MelodyScramble = {7, 12, 17, 22, 3, 8, 13, 18, 23, 4, 9, 14,
                                            19, 0, 5, 10, 15, 20, 1, 6, 11, 16, 21, 2};

namespace {
constexpr int BlockSize = 2048;
constexpr int GroupSize = 24;

// Permutes every complete group of one block in place.
void ScrambleBlock(char* data, int length, bool inverse)
{
    const int scrambled = length - length % GroupSize;
    char group[GroupSize];
    for (int start = 0; start < scrambled; start += GroupSize) {
        char* g = data + start;
        for (int k = 0; k < GroupSize; ++k) {
            if (inverse)
                group[MelodyScramble[k]] = g[k];
            else
                group[k] = g[MelodyScramble[k]];
        }
        std::copy(group, group + GroupSize, g);
    }
}

QByteArray ScrambleAll(QByteArray bytes, bool inverse)
{
    for (int start = 0; start < bytes.size(); start += BlockSize)
        ScrambleBlock(bytes.data() + start, int(std::min<qsizetype>(BlockSize, bytes.size() - start)), inverse);
    return bytes;
}

// Copies the rest of `in` to `out` block by block, (un)scrambling each block.
void CopyBlocks(QFile& in, QSaveFile& out, bool inverse)
{
    char block[BlockSize];
    for (;;) {
        const qint64 n = in.read(block, BlockSize);
        if (n < 0)
            throw FileError(QStringLiteral("Dosya okunamadı: %1").arg(in.fileName()));
        if (n == 0)
            break;
        ScrambleBlock(block, int(n), inverse);
        if (out.write(block, n) != n)
            throw FileError(QStringLiteral("Dosya yazılamadı: %1").arg(out.fileName()));
    }
    if (!out.commit())
        throw FileError(QStringLiteral("Dosya yazılamadı: %1").arg(out.fileName()));
}
} // namespace

QString DecodedCopyKey(const QString& mldPath)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QFileInfo(mldPath).absoluteFilePath().toUtf8());
    hash.addData(FileIdentity(mldPath));
    return QString::fromLatin1(hash.result().toHex().left(16));
}

bool IsMelodyHeaderExtension(const QString& extension)
{
    if (extension.size() != 3 || !FitsWindows1254(extension))
        return false;
    for (const QChar c : extension)
        if (!c.isLetterOrNumber())
            return false;
    return true;
}

bool IsScrambledMelodyPath(const QString& path)
{
    return TurkishCase(GetShortExtension(path), QStringLiteral("B")) == QLatin1String("MLD");
}

QString DecodedMelodyCache() { return ProgramDir + QStringLiteral("yardim/resimler/melodi/"); }

QByteArray ScrambleMelodyBytes(const QByteArray& bytes) { return ScrambleAll(bytes, false); }
QByteArray UnscrambleMelodyBytes(const QByteArray& bytes) { return ScrambleAll(bytes, true); }

QString ScrambledMelodyName(const QString& sourcePath)
{
    const QString s = sourcePath.trimmed();
    QString stem = s.left(std::max<qsizetype>(0, s.size() - 4));
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    return stem + QStringLiteral(".MLd");
}

void EncodeMelodyFile(const QString& sourcePath, const QString& mldPath)
{
    const QString source = sourcePath.trimmed();
    const QString outPath = mldPath.trimmed().isEmpty() ? ScrambledMelodyName(source) : mldPath.trimmed();
    const QString extension = GetShortExtension(source);
    if (!IsMelodyHeaderExtension(extension))
        throw FileError(QStringLiteral("Uzantısı şifrelenemez: %1").arg(source));
    // As the decoder does: a FIFO would hold the open, a device would never end.
    if (!QFileInfo(source).isFile())
        throw FileError(QStringLiteral("Dosya açılamadı: %1").arg(source));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Dosya açılamadı: %1").arg(source));
    QSaveFile out(ReplacedFilePath(outPath));
    if (!out.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("Dosya oluşturulamadı: %1").arg(outPath));
    // The header's characters travel in the Turkish ANSI code page, as files of the Windows
    // program of the same design do.
    const QByteArray header = ToWindows1254(extension);
    if (out.write(header) != header.size())
        throw FileError(QStringLiteral("Dosya yazılamadı: %1").arg(outPath));
    CopyBlocks(in, out, false);
}

QString DecodeMelodyFile(const QString& mldPath)
{
    if (!QFileInfo::exists(mldPath))
        return mldPath;
    const QString path = mldPath.trimmed();
    // A folder, a FIFO or a device in the file's place: opening a FIFO would wait for a
    // writer, and a device never ends.
    if (!QFileInfo(path).isFile())
        throw FileError(QStringLiteral("Dosya açılamadı: %1").arg(path));
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Dosya açılamadı: %1").arg(path));
    const QByteArray header = in.read(3);
    const QString extension = FromWindows1254(header);
    if (header.size() != 3 || !IsMelodyHeaderExtension(extension))
        return QString();
    // The copy's name: the scrambled file's name without its last four characters, the key
    // of that very file as it is now, a dot and the header's extension.
    QString dir, name = path.left(std::max<qsizetype>(0, path.size() - 4));
    SplitPathName(QString(name), dir, name);
    const QString playPath = DecodedMelodyCache() + name + QLatin1Char('~') + DecodedCopyKey(path) + QLatin1Char('.') + extension;
    // Reused while the scrambled file stays as it was decoded.
    if (QFileInfo::exists(playPath))
        return playPath;
    // A program folder copied without its empty folders has no cache folder.
    QDir().mkpath(DecodedMelodyCache());
    QSaveFile out(ReplacedFilePath(playPath));
    if (!out.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("Dosya oluşturulamadı: %1").arg(playPath));
    CopyBlocks(in, out, true);
    return playPath;
}
