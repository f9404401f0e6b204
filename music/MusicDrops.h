#pragma once
// Computations of the music dropped onto the music list: which road a dropped path takes,
// the folder scan (folders breadth first, then their files that match the masks) and the
// entries of a play list.
#include <QList>
#include <QString>
#include <QStringList>

// The masks of a dropped folder's scan.
inline constexpr char DroppedMusicMasks[] = "*.mp3;*.wav;*.mid;*.mp2;*.mld;";
// The start of the box shown for a folder that cannot be listed.
inline constexpr char FolderListErrorText[] = "klasör bul hata:";
// Folders deeper than this below the dropped one are not scanned.
inline constexpr int MaxScanDepth = 32;

enum class DropRoad { MusicList, Playlist, MusicFile, FolderTree, Skipped };
// The road of a dropped path: a path whose fourth character from the end is "." is a file
// (by its extension: "jov" a music list, "m3u" a play list, "pls" a play list that is not
// read, else a music file); any other path is a folder scanned whole (the folder of the path
// when it names a file). Only a regular file or a folder takes a road: anything else (a FIFO,
// a device, a folder whose name ends like a file's, a missing path) and an unread play list
// are skipped, never added as a track. folder receives the folder to scan.
DropRoad DroppedPathRoad(const QString& path, QString* folder = nullptr);

// Masks of a masks text: groups of six characters (a five-character mask and one separator),
// as many as the trimmed text holds whole; only the first five characters of a group count.
QStringList MusicMasks(const QString& masksText);
// A file name matches when its trimmed length is above 4 and "*" + its last four characters
// equals a mask, both lower-cased.
bool MatchesMusicMasks(const QString& name, const QStringList& masks);

// The folders of a scan, root first, then breadth first, each ending in "/". Symbolic links
// and hidden folders (a name beginning with ".") are left out, and so is anything deeper
// than MaxScanDepth below the root. A folder that exists but cannot be listed adds its path
// to errors and yields no subfolders.
QStringList CollectSubfolders(const QString& root, QStringList* errors = nullptr);

// One file found by the scan: its folder (ending in "/") and its name.
struct FoundMusicFile {
    QString folder, name;
};
// The files of each folder in order (hidden ones too, no folders) whose names match.
QList<FoundMusicFile> CollectMatchingFiles(const QStringList& folders, const QString& masksText);
// The row of a found file at 1-based position n: n, ". ", the folder's first character,
// ": " and the name through TurkishCase mode "I".
QString FoundFileRowText(int n, const FoundMusicFile& file);

// The whole scan of a folder: found files in order and the folders that could not be listed.
struct FolderScan {
    QList<FoundMusicFile> files;
    QStringList errors;
};
FolderScan ScanMusicFolderTree(const QString& folder, const QString& masksText);

// One entry of a play list: the path to play and the name its row shows.
struct PlaylistEntry {
    QString path, name;
};
// The entries of a play list's lines, in file order. Empty lines, lines beginning with "#"
// and addresses ("http:", "https:", ...) are skipped. A line beginning with "/" or with a
// drive letter and ":" is taken as it is; any other line is relative to the play list's
// folder (its "\" read as "/").
QList<PlaylistEntry> PlaylistEntries(const QString& playlistFile, const QStringList& lines);
// The row of a play-list entry at 1-based position n: n, ". ", the path's first character
// through TurkishCase mode "B", ": " and the name through TurkishCase mode "I".
QString PlaylistRowText(int n, const PlaylistEntry& entry);
