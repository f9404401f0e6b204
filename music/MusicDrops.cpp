/*
 * Turns a dropped path or a play list into tracks without touching the window. DroppedPathRoad
 * sorts the path; for a folder, ScanMusicFolderTree walks the tree with CollectSubfolders and then
 * hands that list to CollectMatchingFiles, so the tracks come in the order of the walk.
 * PlaylistEntries works on lines already read and resolves them against the play list's own
 * folder. The row texts are made from these results by separate functions.
 */
#include "music/MusicDrops.h"
#include "foundation/Procedureler.h"
#include "music/MusicList.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

DropRoad DroppedPathRoad(const QString& path, QString* folder)
{
    const QFileInfo info(path);
    const bool isFile = info.isFile();
    // The test looks at one character, not at a real extension: "/m/a.mp3" has "." there and is a
    // file, while "/m/song.flac" has "f" there, takes the folder road below and yields "/m/".
    if (path.size() >= 4 && path[path.size() - 4] == QLatin1Char('.')) {
        if (!isFile)
            return DropRoad::Skipped;
        const QString ext = TurkishCase(GetShortExtension(path.trimmed()), QStringLiteral("K"));
        if (ext == QLatin1String("jov"))
            return DropRoad::MusicList;
        if (ext == QLatin1String("m3u"))
            return DropRoad::Playlist;
        if (ext == QLatin1String("pls"))
            return DropRoad::Skipped;
        return DropRoad::MusicFile;
    }
    if (!isFile && !info.isDir())
        return DropRoad::Skipped;
    // folder is written on this road alone, so a caller must not read it after another result.
    if (folder) {
        if (isFile) {
            const int cut = path.lastIndexOf(QLatin1Char('/'));
            *folder = cut < 0 ? QString() : path.left(cut + 1);
        } else {
            *folder = path;
        }
    }
    return DropRoad::FolderTree;
}

QStringList MusicMasks(const QString& masksText)
{
    const QString text = masksText.trimmed();
    QStringList masks;
    // Integer division drops an unfinished group: 30 characters give 5 masks, but 29, with the
    // last separator left off, give 4.
    for (int k = 0; k < text.size() / 6; ++k)
        masks << text.mid(k * 6, 5);
    return masks;
}

bool MatchesMusicMasks(const QString& name, const QStringList& masks)
{
    if (name.trimmed().size() <= 4)
        return false;
    // "Song.MP3" becomes "*.mp3" here, so a mask can match only as a star and a four-character
    // ending.
    const QString key = TurkishCase(QLatin1Char('*') + name.right(4), QStringLiteral("K"));
    for (const QString& mask : masks)
        if (key == TurkishCase(mask, QStringLiteral("K")))
            return true;
    return false;
}

namespace {
// A folder that exists but whose entries cannot be read.
bool Unlistable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && !QDir(folder).isReadable();
}
} // namespace

QStringList CollectSubfolders(const QString& root, QStringList* errors)
{
    QStringList folders{root.endsWith(QLatin1Char('/')) ? root : WithTrailingSlash(root.trimmed())};
    // Runs parallel to folders: depth[k] is the level of folders[k], the root being 0.
    QList<int> depth{0};
    // folders grows while it is walked and serves as the queue: a root holding a and b, with c
    // inside a, gives root, a, b, a/c.
    for (int k = 0; k < folders.size(); ++k) {
        // A copy, since appending to folders below can move its elements.
        const QString folder = folders[k];
        if (Unlistable(folder)) {
            if (errors)
                *errors << folder;
            continue;
        }
        // A folder at level 32 stays in the result; its own subfolders are not looked for.
        if (depth[k] >= MaxScanDepth)
            continue;
        // No hidden folders, no links: a link to a parent folder would never end the scan.
        const QStringList names =
            QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
        for (const QString& name : names) {
            if (name.startsWith(QLatin1Char('.')))
                continue;
            folders << folder + name + QLatin1Char('/');
            depth << depth[k] + 1;
        }
    }
    return folders;
}

QList<FoundMusicFile> CollectMatchingFiles(const QStringList& folders, const QString& masksText)
{
    const QStringList masks = MusicMasks(masksText);
    QList<FoundMusicFile> found;
    for (const QString& f : folders) {
        const QString folder = WithTrailingSlash(f);
        const QStringList names =
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& name : names)
            if (MatchesMusicMasks(name, masks))
                found.append({folder, name});
    }
    return found;
}

QString FoundFileRowText(int n, const FoundMusicFile& file)
{
    return FullRow(n, file.folder.left(1), file.name);
}

FolderScan ScanMusicFolderTree(const QString& folder, const QString& masksText)
{
    FolderScan scan;
    const QStringList folders = CollectSubfolders(folder, &scan.errors);
    scan.files = CollectMatchingFiles(folders, masksText.trimmed());
    return scan;
}

QList<PlaylistEntry> PlaylistEntries(const QString& playlistFile, const QStringList& lines)
{
    // At least two characters must stand before the colon, so "http:" matches and the drive in
    // "C:\a.mp3" does not.
    static const QRegularExpression address(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    const int cut = playlistFile.lastIndexOf(QLatin1Char('/'));
    const QString base = (cut < 0 ? QString() : playlistFile.left(cut + 1)).trimmed();
    QList<PlaylistEntry> entries;
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only local files: an address would make the player stream from the network.
        if (address.match(line).hasMatch())
            continue;
        PlaylistEntry entry;
        // With the play list "/m/list.m3u", the line "rock\a.mp3" gives the path "/m/rock/a.mp3"
        // and the name "a.mp3".
        if (line.startsWith(QLatin1Char('/')) || drive.match(line).hasMatch())
            entry.path = line;
        else
            entry.path = base + QString(line).replace(QLatin1Char('\\'), QLatin1Char('/'));
        entry.name = MusicFileName(line);
        entries.append(entry);
    }
    return entries;
}

QString PlaylistRowText(int n, const PlaylistEntry& entry)
{
    return FullRow(n, TurkishCase(entry.path.trimmed().left(1), QStringLiteral("B")), entry.name);
}
