#include "sound/MelodyLibrary.h"
#include "foundation/Procedureler.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

QString MelodyDisplayName(const QString& fileName)
{
    return TrimText(CapitalizeWords(QLatin1Char(' ') + TurkishCase(fileName, QStringLiteral("k"))));
}

int MelodyIconIndex(const QString& nodeText, bool markRule)
{
    if (markRule && nodeText.startsWith(QLatin1Char(NewMelodyMark)))
        return MelodyIcon::NewMelody;
    const int dot = nodeText.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : TurkishCase(nodeText.mid(dot), QStringLiteral("b"));
    if (extension == QLatin1String(".WAV"))
        return MelodyIcon::Wave;
    if (extension == QLatin1String(".MLD"))
        return MelodyIcon::Scrambled;
    if (extension == QLatin1String(".MP3"))
        return MelodyIcon::Mp3;
    if (extension == QLatin1String(".RMI"))
        return MelodyIcon::Rmi;
    if (extension == QStringLiteral(".MİD") || extension == QLatin1String(".MID"))
        return MelodyIcon::Midi;
    return MelodyIcon::Other;
}

namespace {
// Letters by their place in the Turkish alphabet (q, w, x where Latin puts them), after
// every other character; a letter with a circumflex counts as its base letter.
QString SortKey(const QString& text)
{
    static const QString alphabet = QStringLiteral("abcçdefgğhıijklmnoöpqrsştuüvwxyz");
    const QString lower = TurkishCase(text, QStringLiteral("k"));
    QString key;
    key.reserve(lower.size());
    for (const QChar c : lower) {
        qsizetype rank = alphabet.indexOf(c);
        if (rank < 0 && !c.decomposition().isEmpty())
            rank = alphabet.indexOf(c.decomposition().at(0));
        key += rank < 0 ? c : QChar(char16_t(0x2000 + rank));
    }
    return key;
}
} // namespace

bool MelodyNodeLess(const QString& a, const QString& b)
{
    const int byKey = QString::compare(SortKey(a), SortKey(b));
    return byKey != 0 ? byKey < 0 : a < b;
}

QString UnmarkedMelodyName(const QString& name)
{
    const QString old = TrimText(name);
    if (!old.startsWith(QLatin1Char(NewMelodyMark)))
        return QString();
    return TrimText(old.mid(1));
}

bool SameMelodyPath(const QString& a, const QString& b)
{
    return TurkishCase(a, QStringLiteral("I")) == TurkishCase(b, QStringLiteral("I"));
}

bool CopyIntoLibrary(const QString& sourcePath, const QString& folder, const std::atomic_bool* stop)
{
    QString dir, name = sourcePath;
    SplitPathName(sourcePath, dir, name);
    name = TrimText(name);
    if (name.isEmpty() || !QFileInfo(sourcePath).isFile())
        return false;
    const QString target = WithTrailingSlash(folder) + QLatin1Char(NewMelodyMark) + name;
    if (QFileInfo::exists(target))
        return false;
    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Written aside under a name outside the library's mask, then named in one step that
    // keeps a file of the target's name which came meanwhile.
    QTemporaryFile out(WithTrailingSlash(folder) + QStringLiteral(".kopya-XXXXXX"));
    out.setAutoRemove(false);
    if (!out.open())
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    bool whole = true;
    for (;;) {
        if (stop && *stop) {
            whole = false;
            break;
        }
        const qint64 n = in.read(block.data(), block.size());
        if (n == 0)
            break;
        if (n < 0 || out.write(block.constData(), n) != n) {
            whole = false;
            break;
        }
    }
    const QString written = out.fileName();
    out.close();
    if (!whole || out.error() != QFileDevice::NoError || !QFile::setPermissions(written, in.permissions())
        || !QFile::rename(written, target)) {
        QFile::remove(written);
        return false;
    }
    return true;
}

bool RenameReplacing(const QString& from, const QString& to)
{
    if (!QFileInfo(from).isFile())
        return false;
    // rename(2) replaces the target atomically.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
