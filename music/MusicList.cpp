/*
 * Computes row texts, rename pieces, bar figures and play-order results from plain values, and
 * passes list files on to the shared file reader and writer. MusicRowText and MusicRowTextTurkish
 * differ in how they make the drive character, and both end in FullRow. The play functions work on
 * the caller's vector of states, whose index is the track's index. No state is kept here between
 * calls.
 */
#include "music/MusicList.h"
#include "foundation/ListFile.h"
#include "foundation/Procedureler.h"
#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>

QString MusicListFullText()
{
    return QStringLiteral("Müzik listesi dolu: listede en fazla %1 parça olabilir. Diğer dosyalar listeye eklenmedi.")
        .arg(MaxMusicEntries);
}

QString MusicFileName(const QString& path)
{
    // lastIndexOf gives -1 for an absent separator, so a path with neither starts at 0 and comes
    // back whole; one that ends in a separator gives an empty name.
    return path.mid(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

QString FullRow(int n, const QString& drive, const QString& name)
{
    return QString::number(n) + QStringLiteral(". ") + drive + QStringLiteral(": ") + TurkishCase(name, QStringLiteral("I"));
}

QString MusicRowText(int n, const QString& path)
{
    const QString trimmed = path.trimmed();
    QString d;
    // at(0) needs a character; an empty path leaves the drive empty, and row 2 then starts "2. :
    // ".
    if (!trimmed.isEmpty()) {
        const QChar c = trimmed.at(0);
        d = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QString(QChar(c.unicode() - 'a' + 'A')) : QString(c);
    }
    return FullRow(n, d, MusicFileName(path));
}

QString MusicRowTextTurkish(int n, const QString& path)
{
    return FullRow(n, TurkishCase(path.left(1), QStringLiteral("B")), MusicFileName(path));
}

QString NamedRowText(int n, const QString& path)
{
    return PlainRowText(n, TurkishCase(MusicFileName(path), QStringLiteral("I")));
}

QString PlainRowText(int n, const QString& name)
{
    return QString::number(n) + QStringLiteral(". ") + name;
}

bool MusicFileExists(const QString& path)
{
    const QString trimmed = path.trimmed();
    return !trimmed.isEmpty() && QFileInfo(trimmed).isFile();
}

QStringList ReadMusicListFile(const QString& fileName, TextEncoding* encoding)
{
    // Only a regular file of a text file's size is read (never a FIFO or a device).
    const TextFileContent content = ReadListFile(fileName);
    // Reached only after a successful read: when the reader throws, the caller's encoding keeps
    // its value.
    if (encoding)
        *encoding = content.encoding;
    return content.lines;
}

QStringList ReadPlaylistFile(const QString& fileName)
{
    return ReadListFile(fileName, MaxListFileLines, ListBytes::Utf8OrAnsi).lines;
}

void WriteMusicListFile(const QString& fileName, const QStringList& paths, TextEncoding encoding)
{
    ReplaceListFile(fileName, paths, encoding);
}

RenameParts SplitForRename(const QString& path)
{
    RenameParts parts;
    QString name = path.trimmed();
    SplitPathName(path.trimmed(), parts.folder, name);
    name = name.trimmed();
    parts.ending = name.right(4);
    // The floor of 0 matters for names under four characters, because left() with a negative count
    // returns the whole string: "abc" gives the ending "abc" and an empty base.
    parts.base = TurkishCase(name.left(std::max<int>(0, name.size() - 4)).trimmed(), QStringLiteral("I"));
    return parts;
}

QString ForbiddenNameCharacters()
{
    // ForbiddenNameText names the same characters to the user, so the two must change together.
    return QStringLiteral("/\\*?<>|\":");
}

bool HasForbiddenCharacter(const QString& name, const QString& forbidden)
{
    for (const QChar c : forbidden)
        if (name.contains(c))
            return true;
    return false;
}

QString ForbiddenNameText()
{
    return QStringLiteral("Bir dosya adında  / \\ \" ? * < > | : karakterleri bulunamaz.");
}

QString MillisecondsToMinSecText(qint64 ms)
{
    if (ms < 0)
        ms = 0;
    // 125000 ms gives 2 and 5, shown as "02:05".
    const quint8 minutes = quint8(ms / 60000);
    const quint8 seconds = quint8((ms % 60000) / 1000);
    const auto two = [](quint8 v) { return (v < 10 ? QStringLiteral("0") : QString()) + QString::number(v); };
    return two(minutes) + QLatin1Char(':') + two(seconds);
}

PositionBarFigures PositionBarOf(qint64 length, qint64 position)
{
    PositionBarFigures f;
    if (length <= 0)
        return f;
    f.valid = true;
    f.caption = QStringLiteral("Müzik Listesi,   Kalan süre...: ") + MillisecondsToMinSecText(length - position);
    // Multiplied before dividing, since position / length alone is 0 until the track ends. At
    // 50000 of 200000 ms the knob is at 62, the percentage is 25 and the caption shows "02:30".
    f.knobLeft = int(position * 250 / length);
    f.percent = int(position * 100 / length);
    f.percentText = QString::number(f.percent) + QStringLiteral("%  ");
    return f;
}

bool AllPlayed(const std::vector<ParDur>& states)
{
    for (const ParDur& s : states)
        if (!s.Caldimi)
            return false;
    return true;
}

void ClearPlayed(std::vector<ParDur>& states)
{
    for (ParDur& s : states)
        s.Caldimi = false;
}

int DrawUntilUnplayed(const std::vector<ParDur>& states, int count, const std::function<int(int)>& draw, int limit)
{
    int index = 0;
    for (int k = 0; k < limit; ++k) {
        index = draw(count);
        // The range is tested before states is read. An index outside it also ends the draws and
        // is returned as it is, so the caller must check the result.
        if (index < 0 || index >= int(states.size()) || !states[index].Caldimi)
            break;
    }
    return index;
}

QString MarkUnplayable(const QString& row)
{
    // A marked row is returned unchanged, so marking twice adds one star and one suffix.
    return IsMarkedUnplayable(row) ? row : QStringLiteral("*") + row + QLatin1String(UnplayableSuffix);
}

bool IsMarkedUnplayable(const QString& row)
{
    return row.startsWith(QLatin1Char('*'));
}
